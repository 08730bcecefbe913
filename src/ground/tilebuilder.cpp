// From Java's description of a tile to merged vertices, sorted faces and lit colours.
#include <algorithm>

#include "ground/ground.h"
#include "toolkit/lighting.h"

namespace velk {
namespace {

constexpr std::size_t MAX_FACES = 85;
constexpr i32 ABSENT = -1;
constexpr i32 UNSHADED_LEVEL = 74;
constexpr u32 MIN_DEPTH_SHARE = 16, MAX_DEPTH_SHARE = 255;

void checkarrays(const tilearrays& in) {
    // A rest of one or two entries makes no face. The face limit alone does not keep the vertices
    // within 256, as 255 entries could join the four tile corners; mergevertices counts them.
    const i64 entries = i64(in.x.size()), corners = entries / 3 * 3;
    if (in.x.size() / 3 > MAX_FACES) throwargument("cornerX", "has too many faces");
    requirelength(in.z, entries, "cornerZ");
    requirelength(in.colour, corners, "cornerColour");
    requirelength(in.texture, corners, "cornerTexture");
    requireoptional(in.lift, entries, "cornerLift");
    if (in.depthscale != 0) requireoptional(in.depth, entries, "cornerDepth");
    requireoptional(in.mapcolour, corners, "cornerMapColour");
    requireoptional(in.scale, corners, "cornerScale");
}

i32 entryor0(std::span<const i32> optional, std::size_t i) { return given(optional) ? optional[i] : 0; }

u16 hslof(i32 entry) { return entry == ABSENT ? 0 : u16(entry); }

bool allequal(std::span<const i32> three) { return three[0] == three[1] && three[1] == three[2]; }

}  // namespace

// Works on references to the caller's arrays, so it must not outlive them. The vertices are merged
// first, then each face gets its kind, then its corners get texture coordinates and colours. Faces
// stay in input order here, so face i owns the entries from 3 * i.
class tilebuilder {
public:
    tilebuilder(const ground& land, i32 x, i32 z, const tilearrays& in)
        : land(land), tk(*land.toolkit), in(in), size(land.tilesize), x(x), z(z) {}

    tiledraft build() {
        const std::vector<u8> vertices = mergevertices();
        draft.flags = TILE_NODRAW | (in.castshadow ? TILE_CASTSHADOW : 0);
        draft.faces.reserve(vertices.size() / 3);
        for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) addface(first);
        for (std::size_t i = 0; i < draft.faces.size(); i++) fillcorners(draft.faces[i], 3 * i, &vertices[3 * i]);
        draft.colourcount = draft.flags & TILE_NODRAW ? 0 : in.colour.size();
        draft.mapcolourcount = in.mapcolour.size();
        return std::move(draft);
    }

private:
    // ---- Vertices ----

    std::vector<u8> mergevertices() {
        draft.hasdepths = in.depthscale != 0 && std::ranges::any_of(in.depth, [](i32 depth) { return depth > 0; });
        draft.positions = {{place(0, 0), 1}, {place(size, 0), 1}, {place(size, size), 1}, {place(0, size), 1}};
        draft.depths.resize(TILE_CORNERS);
        std::vector<u8> vertices(in.x.size());
        // An index above 255 is cut short here, but the count below then refuses the tile before a
        // face uses it.
        for (std::size_t i = 0; i < vertices.size(); i++) vertices[i] = u8(addvertex(i));
        if (draft.positions.size() > MAX_TILE_VERTICES) throwargument("cornerX", "has too many vertices");
        return vertices;
    }

    vec3f place(i32 dx, i32 dz) const {
        return {float(x << land.shift) + float(dx), 0, float(z << land.shift) + float(dz)};
    }

    bool istilecorner(i32 dx, i32 dz) const { return (dx == 0 || dx == size) && (dz == 0 || dz == size); }

    // The last entry at a tile corner decides its height; elsewhere the first does.
    std::size_t addvertex(std::size_t i) {
        const i32 dx = in.x[i], dz = in.z[i];
        vec3f position = place(dx, dz);
        position.y =
            float(wrapadd(land.heightwithedges(truncated(position.x), truncated(position.z)), entryor0(in.lift, i)));
        const u16 depth = draft.hasdepths ? u16(in.depth[i]) : 0;
        if (!istilecorner(dx, dz)) return draft.addvertex(position, depth);
        // Must match the order in mergevertices: (0, 0), (size, 0), (size, size), (0, size).
        const std::size_t corner = dz == 0 ? (dx == 0 ? 0 : 1) : (dx == 0 ? 3 : 2);
        draft.positions[corner].xyz() = position;
        draft.depths[corner] = depth;
        return corner;
    }

    // ---- Faces ----

    void addface(std::size_t first) {
        const tilefacekind kind = classify(first);
        if (kind != TILEFACE_MAPONLY) draft.flags &= ~TILE_NODRAW;
        // The kind is tested first, because a plain face may have absent textures, and those are
        // not to be looked up. The first corner alone decides, as it does again when the tile is
        // painted.
        const bool couldbewater = kind < TILEFACE_PLAIN && (land.flags & GROUND_TRANSLUCENT);
        if (couldbewater && tk.describe(u16(in.texture[first])).iswater()) draft.flags |= TILE_TRANSLUCENT;
        draft.faces.push_back({kind, {}});
    }

    void fillcorners(draftface& face, std::size_t first, const u8* vertices) {
        const bool textured = istextured(first);
        const float perunit = CLAMPED_TEXTURE_SPAN / float(size);
        for (std::size_t k = 0; k < 3; k++) {
            draftcorner& corner = face.corners[k];
            corner.vertex = vertices[k];
            corner.texture = textured ? u16(in.texture[first + k]) : TEXTURE_NONE;
            corner.u = float(in.x[first + k]) * perunit;
            corner.v = float(in.z[first + k]) * perunit;
            corner.params = scaleparams(entryor0(in.scale, first + k));
            vertexcolour(first + k, corner);
        }
    }

    bool istextured(std::size_t first) const {
        const std::span<const i32> textures = in.texture.subspan(first, 3);
        // One absent texture leaves the whole face without any. This comes first, as u16(ABSENT)
        // would be looked up as id 65535.
        if (std::ranges::count(textures, ABSENT) > 0) return false;
        const auto hasalpha = [this](i32 id) { return tk.describe(u16(id)).texelalpha; };
        return !(land.flags & GROUND_NOSHADOWMAP) || std::ranges::none_of(textures, hasalpha);
    }

    tilefacekind classify(std::size_t first) const {
        if (std::ranges::count(in.colour.subspan(first, 3), ABSENT) == 3) return TILEFACE_MAPONLY;
        if (!istextured(first)) return TILEFACE_PLAIN;
        const bool onetexture = allequal(in.texture.subspan(first, 3));
        // With size 512, repeats of 512 at all three corners are unscaled; 256 at all three with
        // one texture gives SCALED; mixed repeats give BLEND3_SCALED. A repeat of 0 counts as
        // scaled here, though scaleparams then takes it as the size.
        const bool unscaled = !given(in.scale) || std::ranges::count(in.scale.subspan(first, 3), size) == 3;
        if (unscaled) return onetexture ? TILEFACE_CLAMP : TILEFACE_BLEND3;
        return onetexture && allequal(in.scale.subspan(first, 3)) ? TILEFACE_SCALED : TILEFACE_BLEND3_SCALED;
    }

    // The offsets carry the texture on from the tile before.
    texparam scaleparams(i32 repeat) const {
        if (repeat == 0) repeat = size;
        // One repeat takes 128 texels. With size 512 and repeat 384, texels is 65536 / 384 = 170
        // and copies is 1, so the scale is (128 | 42) << 2 = 680. At x = 3 the offset is 510, cut
        // to 254; the cut drops 256, two whole repeats, so the texture still joins.
        const i32 texels = wrapdiv(size << 7, repeat), copies = size / repeat;
        return {u16((copies << 7 | (texels & 0x7F)) << 2), u8(wrapmul(x, texels)), u8(wrapmul(z, texels))};
    }

    // ---- Colours ----

    // The value at offset (dx, dz) of the tile, from those at its four corners.
    template <class T, class Between>
    auto across(const allocatedarray<T>& values, i32 dx, i32 dz, Between between) const {
        const auto at = [&](bool farx, bool farz) { return values[land.vertexindex(x + farx, z + farz)]; };
        using result = decltype(between(at(false, false), at(false, false), 0));
        // Taken as it is, so that float rounding cannot make tiles that share a corner differ
        // there.
        if (istilecorner(dx, dz)) return result(at(dx != 0, dz != 0));
        // First along x on both z edges, then along z between the two results.
        return between(between(at(false, false), at(true, false), dx), between(at(false, true), at(true, true), dx),
                       dz);
    }

    void vertexcolour(std::size_t i, draftcorner& corner) const {
        const vec4f normal = {across(land.normals, in.x[i], in.z[i],
                                     [this](const vec3f& from, const vec3f& to, i32 offset) {
                                         return from + (to - from) * (float(offset) / float(size));
                                     }),
                              1};
        // On the edge z = 0, shades of 10 and 30 with size 512 and shift 9 give 10 + (20 * 128 >>
        // 9) = 15 at offset 128, and so level 59.
        const i32 level =
            UNSHADED_LEVEL - u8(across(land.shades, in.x[i], in.z[i], [this](i32 from, i32 to, i32 offset) {
                return wrapadd(from, wrapmul(wrapsub(to, from), offset) >> land.shift);
            }));

        const texturedesc desc = tk.describe(corner.texture);
        u32 colour = lightvertex(
            tk, normal,
            texturetint(dimmedcolour(hslof(in.colour[i]), level), desc.groundtint(), desc.brightness, level));
        const u8 deep = depthshare(i);
        if (corner.texture == TEXTURE_NONE) colour = blendcolour(colour, in.depthcolour, deep);
        // A share of 16 becomes alpha 127 and one of 255 becomes 8.
        corner.colour = withalpha(colour, u8(MAX_DEPTH_SHARE + MIN_DEPTH_SHARE - deep) >> 1);
        if (given(in.mapcolour))
            corner.mapcolour = withalpha(lightvertex(tk, normal, dimmedcolour(hslof(in.mapcolour[i]), level)), 127);
    }

    u8 depthshare(std::size_t i) const {
        // Also keeps a zero scale from the division below.
        if (in.depthscale == 0) return 0;
        const u32 depth = std::min<u32>(u16(entryor0(in.depth, i)), 255);
        // Depths over 255 count as 255. At scale 510 a depth of 100 gives 25500 / 510 = 50, while
        // a depth of 10 gives 5, which is raised to 16.
        return u8(std::clamp(depth * 255 / in.depthscale, MIN_DEPTH_SHARE, MAX_DEPTH_SHARE));
    }

    const ground& land;
    const toolkit& tk;
    const tilearrays& in;
    const i32 size, x, z;
    tiledraft draft;
};

void ground::buildtile(i32 x, i32 z, const tilearrays& corners) {
    requirebuilddata();
    requireindex(x, width, "x");
    requireindex(z, width, "z");
    if (corners.x.empty()) return;
    checkarrays(corners);
    // The draft is complete before the tile takes its pool memory, and replacetile runs last, so
    // an argument refused on the way leaves the present tile in place.
    replacetile(x, z, std::make_unique<complexground>(*manager, tilebuilder(*this, x, z, corners).build()));
}

}  // namespace velk
