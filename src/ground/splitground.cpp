/*
 * Cuts a tile's faces along one of its diagonals, so that a light can shine on one half alone.
 * splitground::cut runs a cutter over the faces: a face that lies in one half goes into the draft
 * whole, and one that crosses is split into two or three pieces with new vertices on the diagonal.
 * The draft becomes the new tile. classifyfaces then labels each face with its half, for a cut or
 * an uncut tile.
 */
#include "ground/splitground.h"

#include <algorithm>

namespace velk {
namespace {

constexpr float CUT_SIZE = 128;

vec3f local(const diagonal& along, const vec3f& p) { return {p.x - along.originx, 0, p.z - along.originz}; }

// -1 or 1 for the two halves, 0 on the diagonal.
int sideof(const diagonal& along, const vec3f& position) {
    const vec3f p = local(along, position);
    // For x 96 and z 64, the anti diagonal compares 160 with 128 and gives 1; the other one
    // compares 64 with 96 and gives -1.
    const float low = along.anti ? p.x + p.z : p.z, high = along.anti ? CUT_SIZE : p.x;
    return (low > high) - (low < high);
}

draftface readface(const complexground& tile, const facecursor& at) {
    draftface face = {at.kind, {}};
    for (i32 k = 0; k < 3; k++) {
        draftcorner& corner = face.corners[k];
        corner.vertex = tile.facevertices[at.index][k];
        corner.colour = tile.colours[3 * at.index + k];
        if (at.kind == TILEFACE_PLAIN) continue;
        corner.u = tile.facetex[at.index].u[k];
        corner.v = tile.facetex[at.index].v[k];
        // The remainder spreads the textures over the corners: a single one serves all three, and
        // three go one to each.
        corner.texture = tile.textureids[at.texture + k % FACE_TEXTURES[at.kind]];
        if (FACE_TEXPARAMS[at.kind] > 0) corner.params = tile.texparams[at.params + k % FACE_TEXPARAMS[at.kind]];
    }
    return face;
}

class cutter {
public:
    cutter(const ground& land, const complexground& whole, const diagonal& along) : land(land), along(along) {
        draft.positions.assign(whole.positions.begin(), whole.positions.end());
        draft.depths.assign(whole.depths.begin(), whole.depths.end());
        // A tile without depths gets zeros here, so that edgevertex can blend them either way;
        // hasdepths remembers the difference.
        draft.depths.resize(draft.positions.size());
        draft.hasdepths = bool(whole.depths);
        draft.flags = whole.flags;
        whole.foreachface(TILEFACE_MAPONLY, [&](const facecursor& at) { cutface(readface(whole, at)); });
        draft.colourcount = 3 * draft.faces.size();
    }

    tiledraft draft;

private:
    void cutface(const draftface& face) {
        std::array<int, 3> sides;
        for (int k = 0; k < 3; k++) sides[k] = sideof(along, draft.positions[face.corners[k].vertex]);
        // Touching the diagonal is not crossing it, so sides of 0, 1, 1 leave the face whole.
        if (std::ranges::min(sides) >= 0 || std::ranges::max(sides) <= 0) return draft.faces.push_back(face);

        // Start from the corner on the diagonal, or else from the one after the corner that is alone in its half.
        const int on = int(std::ranges::find(sides, 0) - sides.begin());
        const int alone = sides[0] == sides[1] ? 2 : sides[1] != sides[2] ? 1 : 0;
        draftface turned = face;
        auto& corners = turned.corners;
        // Rotating keeps the winding. With sides 1, 1, -1 corner 2 is alone, the rotation starts
        // at 0, and the lone corner becomes c.
        std::rotate(corners.begin(), corners.begin() + (on < 3 ? on : (alone + 1) % 3), corners.end());
        const auto [a, b, c] = turned.corners;
        const draftcorner p = edgevertex(b, c);
        addpiece(turned, 0, {a, b, p});
        // With a on the diagonal, the line from a to p makes two triangles. Otherwise p and q cut
        // off c, and the four-sided rest becomes two more.
        if (on < 3) return addpiece(turned, 1, {p, c, a});
        const draftcorner q = edgevertex(c, a);
        addpiece(turned, 1, {p, c, q});
        addpiece(turned, 2, {q, a, p});
    }

    // The pieces of a face take its three textures in turn, wherever their corners are.
    void addpiece(const draftface& of, int turn, std::array<draftcorner, 3> corners) {
        for (int k = 0; k < 3; k++) {
            corners[k].texture = of.corners[(k + turn) % 3].texture;
            corners[k].params = of.corners[(k + turn) % 3].params;
        }
        draft.faces.push_back({of.kind, corners});
    }

    // Where the edge crosses the diagonal. The vertex lies on the ground, whatever lift the edge had.
    draftcorner edgevertex(const draftcorner& from, const draftcorner& to) {
        const vec3f a = local(along, draft.positions[from.vertex]), edge = local(along, draft.positions[to.vertex]) - a;
        // Solves a + f * edge for the diagonal: from (0, 0) to (128, 128) the anti diagonal is met
        // at 128 / 256 = 0.5. The ends lie in opposite halves, so the divisor is not 0.
        const float f = along.anti ? (CUT_SIZE - a.x - a.z) / (edge.z + edge.x) : (a.x - a.z) / (edge.z - edge.x);
        const auto between = [f](i32 first, i32 second) {
            return wrapadd(first, truncated(f * float(second - first)));
        };

        vec3f position = vec3f{along.originx, 0, along.originz} + (a + edge * f);
        // A crossing on the ground's far edge still needs a height, where heightat would give 0.
        position.y = float(land.heightwithedges(truncated(position.x), truncated(position.z)));
        draftcorner corner;
        corner.vertex = u8(draft.addvertex(position, u16(between(draft.depths[from.vertex], draft.depths[to.vertex]))));
        corner.colour =
            perchannel([&](i32 first, i32 second) { return u8(between(first, second)); }, from.colour, to.colour);
        corner.u = from.u + (to.u - from.u) * f;
        corner.v = from.v + (to.v - from.v) * f;
        return corner;
    }

    const ground& land;
    diagonal along;
};

}  // namespace

std::unique_ptr<splitground> splitground::cut(const ground& land, const complexground& whole, const diagonal& along) {
    // A tile that is itself the result of a cut is not cut again.
    if (whole.drawnfaces() == 0 || &whole.uncut() != &whole) return nullptr;
    cutter pieces(land, whole, along);
    // Too many vertices drop the whole draft, and the caller goes on with the uncut tile.
    if (pieces.draft.positions.size() > MAX_TILE_VERTICES) return nullptr;
    auto tile = std::make_unique<splitground>(*land.manager, std::move(pieces.draft));
    if (tile->texparams.length() == whole.texparams.length()) tile->texparams = whole.texparams;
    return tile;
}

allocatedarray<u8> classifyfaces(memorymanager& pool, const complexground& tile, const diagonal& along) {
    allocatedarray<u8> sides = pool.allocate<u8>(tile.drawnfaces());
    for (u32 face = 0; face < sides.length(); face++) {
        const auto all = [&](auto holds) {
            return std::ranges::all_of(tile.facevertices[face],
                                       [&](u8 vertex) { return holds(local(along, tile.positions[vertex])); });
        };
        // The slack is for the rounding of the vertices that a cut has made.
        if (along.anti) {
            // The first test that holds wins, so a face wholly on the diagonal goes to
            // SIDE_ORIGIN. Sums of 128, 128 and 256 give SIDE_FAR, and 0, 128 and 256 give
            // SIDE_WHOLE.
            sides[face] = all([](vec3f p) { return p.x + p.z <= 128.001F; })  ? SIDE_ORIGIN
                          : all([](vec3f p) { return p.x + p.z >= 127.99F; }) ? SIDE_FAR
                                                                              : SIDE_WHOLE;
        } else {
            // Equal x and z satisfy both tests, and a face made of such points goes to SIDE_HIGHZ.
            sides[face] = all([](vec3f p) { return p.z >= p.x; })   ? SIDE_HIGHZ
                          : all([](vec3f p) { return p.x >= p.z; }) ? SIDE_HIGHX
                                                                    : SIDE_WHOLE;
        }
    }
    return sides;
}

}  // namespace velk
