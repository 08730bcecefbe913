/*
 * Builds, lights, shades and draws a square grid of terrain tiles, one face at a time. A tile has
 * two meshes: the built one, which drawmap reads, and the drawn one, a copy without map-only
 * faces, which halve may cut along a diagonal for a point light. changeshadow counts the shadows
 * over each cell of the whole grid and marks tiles dirty, and drawtile has those counts turned
 * into a light map before drawface picks a rasteriser. Tiles must be built before a light is
 * added, because addlight passes over missing ones and a rebuild drops the lights a tile had.
 */
#include "ground/plainground.h"

#include <algorithm>
#include <cmath>

#include "raster/triangles.h"
#include "toolkit/palette.h"

namespace velk::plain {
namespace {

// Bits of the ground's flags. NOSHADOWMAP wins over SHADOWMAP: with both set, changeshadow does
// nothing.
constexpr u32 TRANSLUCENT = 0x8, SHADOWMAP = 0x10, NOSHADOWMAP = 0x20;

u32 shaded(i32 hsl, i32 shade) {
    // Without this, the mask below would turn -1 into the highest hue and saturation instead of
    // colour 0.
    if (hsl == -1) hsl = 0;
    // The low seven bits are the lightness. With lightness 100 and shade 10 it becomes 100 * 64 >>
    // 7 = 50.
    const u32 lightness = u32((hsl & 0x7F) * (74 - shade) >> 7);
    return hslpalette[(hsl & 0xFF80) | std::clamp(lightness, 2U, 126U)];
}

// Mixes the colour with a grey that darkens with the shade, then brightens it. At shade 0 the grey
// is 148, so a channel of 100 with a tint of 64 becomes (100 * 192 + 148 * 64) >> 8 = 112. A tint
// of 0 leaves the colour alone.
u32 tinted(u32 rgb, const texturedesc& desc, i32 shade) {
    const i32 grey = shade > 74 ? 255 : 2 * (74 - shade), tint = desc.kind == 4 ? 0 : desc.tint;
    rgb = perchannel([&](i32 c) { return (c * (256 - tint) + grey * tint) >> 8; }, rgb);
    // The limit of 0xFFFF before the shift caps a channel at 255: 200 with a brightness of 128
    // would otherwise give 300.
    return perchannel([&](i32 c) { return std::min(c * (256 + desc.brightness), 0xFFFF) >> 8; }, rgb);
}

i32 pointintensity(const vec3f& normal, const vec3f& tolight, i32 reach) {
    const float distance = std::sqrt(dot(tolight, tolight)), part = distance / float(reach);
    const float facing = dotzyx(normal, tolight * (1 / distance));
    // Written as a negation so that NaN is caught too, which is what a light exactly on the vertex
    // gives.
    if (!(facing > 0)) return 0;
    // Falls from 1 at the light to 0 at its reach. Half way there, with facing 0.5, it is 0.5 *
    // 0.75 * 2 = 0.75, so 192 of 256.
    return i32(std::min(facing * std::max(1 - part * part, 0.0F) * 2, 1.0F) * 256);
}

struct cell {
    i32 row, column;
};

// Marks the cells of a triangle row by row. The last row and the right end of each row are left
// out, so triangles that share an edge do not both claim it.
void fillcells(std::vector<u8>& cells, i32 n, std::array<cell, 3> p) {
    std::ranges::sort(p, {}, &cell::row);
    const auto edge = [](const cell& from, const cell& to, i32 row) {
        // A column in 16.16 fixed point. The slope is divided out before it is multiplied, and
        // that rounding decides which cells are filled, so the order must stay.
        return from.column * 65536 + (to.column - from.column) * 65536 / (to.row - from.row) * (row - from.row);
    };
    for (i32 row = p[0].row; row < p[2].row; row++) {
        // No edge used here is level: a row before p[1] has p[0] above it, and any other row has
        // p[2] below it. So the division is never by zero.
        const i32 a = edge(p[0], p[2], row), b = row < p[1].row ? edge(p[0], p[1], row) : edge(p[1], p[2], row);
        for (i32 column = std::min(a, b) >> 16; column < std::max(a, b) >> 16; column++) cells.at(row * n + column) = 1;
    }
}

// Drops a face that lies wholly left or right of the target, and one that is turned away or has no
// area. The corners (0, 0), (0, 10), (10, 0) pass; with the last two swapped they do not.
bool facesviewer(const std::array<screenpoint, 3>& p) {
    const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x});
    if (right < 0 || left > float(drawtarget.width())) return false;
    return (p[2].x - p[1].x) * (p[0].y - p[1].y) < (p[2].y - p[1].y) * (p[0].x - p[1].x);
}

// False when one of them is missing.
bool fetchtextures(texturecache& cache, const face& f, rasterstate& rs) {
    if (f.kind == UNTEXTURED) return false;
    // The kinds up to BLEND3 mix one texture per corner, the others use the first layer alone.
    // This depends on the order of the enumerators, as do the tests against UNTEXTURED.
    for (int k = 0; k < (f.kind <= BLEND3 ? 3 : 1); k++) {
        const textureentry* const entry = cache.get(f.layers[k].id);
        if (!entry) return false;
        rs.texture[k] = entry->texels;
        rs.texscale[k] = f.layers[k].scale;
        rs.texoffset[k] = f.layers[k].offset;
    }
    return true;
}

}  // namespace

// ---- The grid ----

ground::ground(toolkit& tk, i32 width, std::vector<i32> heights, const std::vector<i32>& shading, i32 shift, u32 flags)
    : tk(tk), width(width), shift(shift), size(1 << shift), flags(flags), heights(std::move(heights)) {
    shades.resize(shading.size());
    normals.resize(shading.size());
    // The vertices on the border lack a neighbour on one side, so they are skipped and keep their
    // initial normal.
    for (i32 x = 1; x < width; x++) {
        for (i32 z = 1; z < width; z++) {
            const i32 dx = shading[vertex(x + 1, z)] - shading[vertex(x - 1, z)];
            const i32 dz = shading[vertex(x, z + 1)] - shading[vertex(x, z - 1)];
            // Up is negative y, and 65536 is 256 squared, so this has length 1. Flat land gives
            // (0, -1, 0).
            normals[vertex(x, z)] = vec3f::of(dx, -256, dz) * (1 / std::sqrt(float(dz * dz) + float(dx * dx) + 65536));
        }
    }
    // One spare cell on every side, so that updateintensities can look at the neighbours of a
    // border cell without a range check.
    const std::size_t across = width * cellspertile() + 2;
    cover.resize(across * across);
    dirty.resize(shading.size());
}

void ground::raiseshade(i32 x, i32 z, i32 to) {
    // A shade only goes up, so raising a vertex twice leaves the higher of the two and the order
    // does not matter.
    if (shades[vertex(x, z)] < to) shades[vertex(x, z)] = to & 0xFF;
}

vec3f ground::onground(float x, float z, i32 lift) const {
    // A point on the far border belongs to the last tile, at an offset of a whole tile. Without
    // the limit, the vertices beyond the grid would be read.
    const i32 cx = std::min(i32(x) >> shift, width - 1), cz = std::min(i32(z) >> shift, width - 1);
    const i32 fx = i32(x) - cx * size, fz = i32(z) - cz * size;
    const auto along = [&](i32 j) {
        // Heights are whole numbers, rounded down at each step. Between 0 and 100, at 32 of 128,
        // this gives 100 * 32 >> 7 = 25.
        return (heights[vertex(cx, j)] * (size - fx) + heights[vertex(cx + 1, j)] * fx) >> shift;
    };
    return {x, float(((along(cz) * (size - fz) + along(cz + 1) * fz) >> shift) + lift), z};
}

vec3f ground::local(const tile& t, const vec3f& point) const { return point - vec3f::of(t.x * size, 0, t.z * size); }

texturedesc ground::descof(i32 id) const {
    const texturedesc* const desc = tk.textures->getdesc(u16(id));
    // A texture without a description counts as a default one, so callers need no null check.
    return desc ? *desc : texturedesc{};
}

bool ground::translucent(const texturedesc& desc) const {
    return (flags & TRANSLUCENT) && (desc.kind == 4 || desc.kind == 8);
}

// ---- Building ----

std::size_t mesh::innervertex(const vec3f& at, i32 depth) {
    // Points 0 to 3 are the tile's corners, which buildcorner finds by position. A later point at
    // the same x and z is shared whatever its height or depth, and the first depth stays.
    for (std::size_t i = 4; i < points.size(); i++) {
        if (points[i].x == at.x && points[i].z == at.z) return i;
    }
    points.push_back({at, 1});
    depths.push_back(u16(depth));
    return points.size() - 1;
}

// The kind that the face has if it has a colour.
facekind ground::kindof(const tileinput& in, std::size_t first) const {
    bool oneid = true, onescale = true, unscaled = true;
    for (std::size_t i = first; i < first + 3; i++) {
        // One such corner makes the whole face untextured.
        if (in.texture[i] == -1 || ((flags & NOSHADOWMAP) && descof(in.texture[i]).texelalpha)) return UNTEXTURED;
        oneid &= in.texture[i] == in.texture[first];
        onescale &= in.scale.empty() || in.scale[i] == in.scale[first];
        unscaled &= in.scale.empty() || in.scale[i] == size;
    }
    // A missing list of scales counts as the tile's size. In a tile of 128, ids 7, 7, 7 at scale
    // 64 give SCALED, and 7, 8, 9 at that scale give BLEND3_SCALED.
    if (unscaled) return oneid ? CLAMP : BLEND3;
    return oneid && onescale ? SCALED : BLEND3_SCALED;
}

std::pair<vec3f, i32> ground::normalandshade(const tile& t, i32 dx, i32 dz) const {
    if (dx % size == 0 && dz % size == 0) {
        const i32 at = vertex(t.x + dx / size, t.z + dz / size);
        return {normals[at], shades[at]};
    }
    // Blends along x on the two edges of the tile, then along z between them. The blended normal
    // is not brought back to length 1.
    const auto along = [&](i32 z) {
        const i32 a = vertex(t.x, z), b = vertex(t.x + 1, z);
        return std::pair(normals[a] + (normals[b] - normals[a]) * (float(dx) / float(size)),
                         shades[a] + ((shades[b] - shades[a]) * dx >> shift));
    };
    const auto [na, sa] = along(t.z);
    const auto [nb, sb] = along(t.z + 1);
    return {na + (nb - na) * (float(dz) / float(size)), sa + ((sb - sa) * dz >> shift)};
}

u32 ground::sunlit(const vec3f& normal, u32 rgb) const {
    const float facing = dotzyx(tk.lightdirection, normal);
    const i32 strength = i32((facing * (facing > 0 ? tk.lightfront : tk.lightback) + tk.ambient) * 256);
    // The limits of 4 and 252 keep a lit channel off both ends of its range.
    return perchannel([&](i32 c, i32 sun) { return std::clamp((c * sun >> 8) * strength >> 8, 4, 252); }, rgb,
                      tk.lightcolour);
}

corner ground::buildcorner(tile& t, const tileinput& in, std::size_t i, bool textured) const {
    const i32 dx = in.x[i], dz = in.z[i], depth = in.depth.empty() ? 0 : in.depth[i];
    const vec3f at = onground(float(t.x * size + dx), float(t.z * size + dz), in.lift.empty() ? 0 : in.lift[i]);
    corner c = {.u = float(dx) * (16256 / float(size)), .v = float(dz) * (16256 / float(size))};
    if (dx % size == 0 && dz % size == 0) {
        // Numbers the corners (0, 0), (1, 0), (1, 1), (0, 1) as 0 to 3, the order in which
        // buildtile lays out the points. The two must change together.
        c.vertex = dz == 0 ? dx / size : 3 - dx / size;
        t.built.points[c.vertex] = {at, 1};
        t.built.depths[c.vertex] = u16(depth);
    } else {
        c.vertex = t.built.innervertex(at, depth);
    }
    t.hasdepths |= in.depthscale != 0 && depth > 0;

    const auto [normal, shade] = normalandshade(t, dx, dz);
    // How far the corner has sunk: a depth of 20 at a scale of 40 gives 20 * 255 / 40 = 127. With
    // a scale set it is at least 16.
    const u32 sunk =
        in.depthscale == 0 ? 0 : std::clamp(std::min(depth & 0xFFFF, 255) * 255 / in.depthscale, 16U, 255U);
    const u32 rgb = shaded(in.colour[i], shade);
    c.colour = textured ? sunlit(normal, tinted(rgb, descof(in.texture[i]), shade))
                        : blendcolour(sunlit(normal, rgb), in.depthcolour, u8(sunk));
    // The alpha tells how clear the corner is under height fog: sunk 16 gives 127 and sunk 255
    // gives 8, the value at which drawface takes a corner for hidden.
    c.colour = withalpha(c.colour, u8(271 - sunk) >> 1);
    c.mapcolour = in.mapcolour.empty() ? c.colour : withalpha(sunlit(normal, shaded(in.mapcolour[i], shade)), 127);
    return c;
}

layer ground::buildlayer(const tile& t, i32 id, i32 scale) const {
    if (scale == 0) scale = size;
    const i32 texels = size * 128 / scale;
    // The whole repeats and the seven bits of the rest are joined, which is four times texels. In
    // a tile of 128, scale 64 gives 256 texels and the word 1024, scale 256 gives 64 and 256.
    const u16 word = u16((size / scale << 7 | (texels & 0x7F)) << 2);
    // The offset wraps at 256: with 64 texels a tile, column 5 starts at 320 - 256 = 64.
    return {u16(id), {word, word}, {u8(t.x * texels), u8(t.z * texels)}};
}

void ground::buildtile(i32 x, i32 z, const tileinput& in) {
    tile& t = tiles[{x, z}];
    // Asked before the tile is cleared, for clearing it also drops its light map. Without the
    // mark, a rebuilt tile would stay without one until a shadow changed.
    if (!t.intensities.empty()) dirty[vertex(x, z)] = true;
    t = {};
    t.x = x;
    t.z = z;
    for (const auto& [i, j] : {place{x, z}, {x + 1, z}, {x + 1, z + 1}, {x, z + 1}})
        t.built.points.push_back({vec3f::of(i * size, 0, j * size), 1});
    t.built.depths.resize(4);
    for (std::size_t first = 0; first < in.x.size(); first += 3) {
        face f = {.kind = kindof(in, first)};
        for (std::size_t k = 0, i = first; k < 3; k++, i++) {
            f.corners[k] = buildcorner(t, in, i, f.kind != UNTEXTURED);
            f.layers[k] = buildlayer(t, in.texture[i], in.scale.empty() ? 0 : in.scale[i]);
        }
        // All three must be -1. With one or two, the face is drawn and shaded takes those corners
        // as colour 0.
        if (std::count(&in.colour[first], &in.colour[first] + 3, -1) == 3) f.kind = MAPONLY;
        t.hasshadow |= f.kind < UNTEXTURED && translucent(descof(in.texture[first]));
        t.built.faces.push_back(f);
    }
    // Groups the faces by kind, which is also the order they are drawn in. Being stable, it keeps
    // the input order within a kind.
    std::ranges::stable_sort(t.built.faces, {}, &face::kind);
    // Copied after sorting and before any cut, so built stays whole for the map.
    t.drawn = t.built;
    std::erase_if(t.drawn.faces, [](const face& f) { return f.kind == MAPONLY; });
    t.hasshadow |= in.castshadow || t.drawn.faces.empty();
    t.hascolours = !in.mapcolour.empty() || !t.drawn.faces.empty();
}

// ---- Cuts and point lights ----

corner ground::cutedge(tile& t, const corner& from, const corner& to, bool anti) const {
    const vec3f a = local(t, t.drawn.points[from.vertex]), e = local(t, t.drawn.points[to.vertex]) - a;
    // The share of the edge at which it meets the line x + z = 128 or x = z. From (0, 0) to (128,
    // 128), the first gives 128 / 256 = 0.5. The ends must be on different sides, or the divisor
    // may be 0.
    const float f = anti ? (128 - a.x - a.z) / (e.z + e.x) : (a.x - a.z) / (e.z - e.x);
    const auto between = [f](i32 p, i32 q) { return p + i32(f * float(q - p)); };
    // The height comes from the ground, not from the edge, so the cut point follows the terrain.
    const vec3f at = onground(float(t.x * size) + (a.x + f * e.x), float(t.z * size) + (a.z + f * e.z), 0);
    return {.vertex = t.drawn.innervertex(at, between(t.drawn.depths[from.vertex], t.drawn.depths[to.vertex])),
            .colour = perchannel(between, from.colour, to.colour),
            .u = from.u + (to.u - from.u) * f,
            .v = from.v + (to.v - from.v) * f};
}

std::vector<face> ground::cutface(tile& t, const face& whole, bool anti) const {
    std::array<int, 3> side = {};  // 0 on the line
    for (int k = 0; k < 3; k++) {
        const vec3f p = local(t, t.drawn.points[whole.corners[k].vertex]);
        const float past = anti ? p.x + p.z - 128 : p.z - p.x;
        side[k] = (past > 0) - (past < 0);
    }
    // No corner on one of the two sides means that the line does not pass through the face.
    if (std::ranges::min(side) >= 0 || std::ranges::max(side) <= 0) return {whole};

    const int online = int(std::ranges::find(side, 0) - side.begin());
    // Without a corner on the line, one corner has a side to itself. Starting at the corner after
    // it puts the lone one at c, so the line crosses b-c and c-a.
    const int alone = side[0] == side[1] ? 2 : side[1] != side[2] ? 1 : 0;
    const int first = online < 3 ? online : (alone + 1) % 3;
    const corner a = whole.corners[first], b = whole.corners[(first + 1) % 3], c = whole.corners[(first + 2) % 3];
    std::vector<face> pieces;
    const auto add = [&](const std::array<corner, 3>& corners) {
        face piece = {whole.kind, corners, whole.layers};
        // The layers turn with the corners, so a, b and c keep their own in each piece and a cut
        // point takes the one that is left. The count of pieces must be read before the push.
        if (whole.kind <= BLEND3) std::ranges::rotate(piece.layers, piece.layers.begin() + (first + pieces.size()) % 3);
        pieces.push_back(piece);
    };
    const corner p = cutedge(t, b, c, anti);
    add({a, b, p});
    // A line through corner a leaves two pieces; otherwise there are three, with a second cut
    // point q.
    if (online < 3) {
        add({p, c, a});
    } else {
        const corner q = cutedge(t, c, a, anti);
        add({p, c, q});
        add({q, a, p});
    }
    return pieces;
}

void ground::halve(tile& t, bool anti) {
    // A tile is cut once. Later calls only label its faces again.
    if (!std::exchange(t.iscut, true)) {
        // The list is taken out first, so the loop does not walk over the pieces it adds.
        for (const face& whole : std::exchange(t.drawn.faces, {})) {
            for (const face& piece : cutface(t, whole, anti)) t.drawn.faces.push_back(piece);
        }
        if (!t.intensities.empty()) dirty[vertex(t.x, t.z)] = true;
    }
    for (face& f : t.drawn.faces) {
        bool first = true, second = true;
        for (const corner& c : f.corners) {
            const vec3f p = local(t, t.drawn.points[c.vertex]);
            // Cut points are rounded, so points on the line x + z = 128 need some slack to count
            // for both halves.
            first &= anti ? p.x + p.z <= 128.001F : p.z >= p.x;
            second &= anti ? p.x + p.z >= 127.99F : p.x >= p.z;
        }
        f.side = first ? (anti ? 3 : 4) : second ? (anti ? 5 : 2) : 1;
    }
}

void ground::lighttile(tile& t, const vec3f& from, i32 reach, i32 side) {
    // The order is (0, 0), (0, 1), (1, 1), (1, 0), unlike that of the mesh points. pointlit reads
    // the values by these positions.
    const auto at = [&](i32 x, i32 z) {
        return pointintensity(normals[vertex(x, z)], from - vec3f::of(x * size, heights[vertex(x, z)], z * size),
                              reach);
    };
    const std::array<i32, 4> corners = {at(t.x, t.z), at(t.x, t.z + 1), at(t.x + 1, t.z + 1), at(t.x + 1, t.z)};
    if (std::ranges::max(corners) == 0) return;
    // Must come before the push, as the first light decides the diagonal. Side 1 is the whole tile
    // and needs no cut.
    if (t.lights.empty() && side != 1) halve(t, side == 3 || side == 5);
    // A fifth light is ignored. The index is that of the newest light, so addlight has to add it
    // to the list first.
    if (t.lights.size() < 4) t.lights.push_back({lights.size() - 1, side, corners});
}

void ground::addlight(i32 key, i32 x, i32 y, i32 z, i32 radius, u32 colour, const std::vector<i32>& sides) {
    lights.push_back({key, colour});
    // With tiles of 128, a radius of 384 at 512 has a reach of 320 and covers columns 192 >> 7 = 1
    // to 832 >> 7 = 6.
    const i32 reach = radius - size / 2, x0 = (x - reach) >> shift, x1 = (x + reach) >> shift;
    std::size_t next = 0;
    for (i32 tz = (z - reach) >> shift; tz <= (z + reach) >> shift; tz++) {
        if (tz < 0 || tz >= width) {
            next += x1 - x0;
            continue;
        }
        for (i32 tx = std::max(x0, 0); tx <= std::min(x1, width - 1); tx++) {
            const i32 side = sides.at(next++);
            if (side != 0 && tiles.contains({tx, tz})) lighttile(tiles.at({tx, tz}), vec3f::of(x, y, z), reach, side);
        }
    }
}

void ground::setlightintensities(const std::vector<float>& values) {
    std::size_t next = 0;
    for (light& l : lights) {
        // The values belong to the active lights in the order they were added; a removed one uses
        // up none. Too few values throw, and more than 1 counts as 1.
        if (l.active) l.intensity = i32(std::min(values.at(next++), 1.0F) * 256);
    }
}

void ground::removelight(i32 key) {
    const auto found = std::ranges::find_if(lights, [key](const light& l) { return l.active && l.key == key; });
    if (found == lights.end()) return;
    // The entry stays in the list, because tiles refer to lights by index and erasing it would
    // shift those after it.
    found->active = false;
    for (auto& [where, t] : tiles)
        std::erase_if(t.lights, [this](const tilelight& l) { return !lights[l.light].active; });
}

// ---- Shadows ----

std::vector<u8> ground::makeshadow(i32 x, i32 z) const {
    if (!tiles.contains({x, z}) || !tiles.at({x, z}).hasshadow) return {};
    const mesh& m = tiles.at({x, z}).drawn;
    const i32 n = cellspertile();
    const auto cellof = [&](const corner& c) {
        const vec4f& p = m.points[c.vertex];
        return cell{u8(i32(p.z) - z * size) >> tk.shadowshift, u8(i32(p.x) - x * size) >> tk.shadowshift};
    };
    std::vector<u8> cells(n * n);
    for (const face& f : m.faces) {
        const cell a = cellof(f.corners[0]), b = cellof(f.corners[1]), c = cellof(f.corners[2]);
        // Takes just the faces of one winding, seen from above; a face without area in cells is
        // dropped too.
        if ((b.row - c.row) * (a.column - b.column) > (c.column - b.column) * (b.row - a.row))
            fillcells(cells, n, {a, b, c});
    }
    return cells;
}

void ground::changeshadow(i32 x, i32 y, i32 z, const std::vector<u8>& cells, i32 originx, i32 originz, i32 sign) {
    // Without a shadow map there are no counts to keep.
    if (!(flags & SHADOWMAP) || (flags & NOSHADOWMAP)) return;
    const i32 n = cellspertile(), across = width * n;
    for (i32 i = 0; i < n * n; i++) {
        // The shadow slides sideways with height: with shadowdx 64 and y -100 the shift is -6400
        // >> 8 = -25, so it falls 25 units further along x.
        const i32 column = ((x - (tk.shadowdx * y >> 8)) >> tk.shadowshift) + originx + i % n;
        const i32 row = ((z - (tk.shadowdz * y >> 8)) >> tk.shadowshift) + originz + i / n;
        if (column < 0 || row < 0 || column >= across || row >= across) continue;
        // Counting lets shadows overlap: one is taken away with sign -1 and the same place and
        // cells, and the others remain. The added ones step over the margin.
        cover[(row + 1) * (across + 2) + column + 1] += sign * cells[i];
        dirty[vertex(column / n, row / n)] = true;
    }
}

void ground::updateintensities(tile& t) {
    if (!dirty[vertex(t.x, t.z)]) return;
    dirty[vertex(t.x, t.z)] = false;
    const i32 n = cellspertile(), pitch = width * n + 2;
    t.intensities.assign(std::size_t(n) * MAP_PITCH, 255);
    for (i32 row = 0; row < n; row++) {
        for (i32 column = 0; column < n; column++) {
            // The cell itself and its four neighbours take 9 each when covered, which softens the
            // edges: 255 in the open, 210 deep inside a shadow.
            for (const i32 step : {0, -1, 1, -pitch, pitch}) {
                if (cover[(t.z * n + 1 + row) * pitch + t.x * n + 1 + column + step])
                    t.intensities[row * MAP_PITCH + column] -= 9;
            }
        }
    }
}

// ---- Drawing ----

u32 ground::pointlit(const tile& t, const face& f, const corner& c) const {
    if (t.lights.empty() || tk.heightfog) return c.colour;
    const i32 lx = i32(t.drawn.points[c.vertex].x) - t.x * size, lz = i32(t.drawn.points[c.vertex].z) - t.z * size;
    u32 sum = c.colour;
    for (const auto& [index, side, at] : t.lights) {
        if (side != 1 && side != f.side) continue;
        // Blends the four corner values along x on both edges, then along z, with the positions
        // that lighttile stored.
        const i32 a = at[0] + ((at[3] - at[0]) * lx >> shift), b = at[1] + ((at[2] - at[1]) * lx >> shift);
        const i32 weight = (a + ((b - a) * lz >> shift)) * lights[index].intensity >> 8;
        const auto gain = [&](i32 sofar, i32 lamp, i32 unlit) {
            // The gain is a share of the unlit colour, not of the sum so far, so one lamp does not
            // amplify another. A lamp of 255 at full weight adds 255 * 256 * 100 >> 16 = 99 to a
            // channel of 100.
            return std::min(sofar + (lamp * weight * unlit >> 16), 255);
        };
        sum = perchannel(gain, sum, lights[index].colour, c.colour);
    }
    return perchannel([](i32 channel) { return std::clamp(channel, 4, 252); }, sum);
}

void ground::drawface(const tile& t, const face& f, const std::vector<projectedvertex>& points) const {
    rasterstate rs;
    std::array<i32, 3> clear = {};
    bool fog = tk.heightfog, hidden = true;
    for (int k = 0; k < 3; k++) {
        const corner& c = f.corners[k];
        const projectedvertex& p = points[c.vertex];
        rs.vertex[k] = p.screen;
        rs.q[k] = p.q;
        rs.u[k] = c.u;
        rs.v[k] = c.v;
        rs.colour[k] = pointlit(t, f, c);
        // How clear the corner is, from 255 down to 16 in the fog. With far at 1100, a corner at
        // depth 1000 gets 100.
        clear[k] = tk.fogrange > 0 ? std::clamp(i32(tk.far - p.camera.z), 16, 255) : 255;
        fog |= clear[k] < 255;
        hidden &= tk.heightfog ? alphaof(c.colour) <= 8 : clear[k] == 16;
    }
    if (!facesviewer(rs.vertex)) return;
    // When all three corners are lost in the fog, one flat triangle in its colour will do, and no
    // texture is fetched.
    if (hidden) {
        rs.colour[0] = tk.fogcolour;
        return drawtriangle(&tri::tri_flat, rs);
    }

    const bool textured = fetchtextures(*tk.textures, f, rs);
    for (int k = 0; k < 3 && fog && !tk.heightfog; k++) {
        // A textured face passes its clearness on as alpha, 0 to 127, while a coloured one is
        // blended here. Under height fog the alpha from buildcorner is kept.
        rs.colour[k] = textured ? withalpha(rs.colour[k], clear[k] >> 1)
                                : blendcolour(rs.colour[k], tk.fogcolour, u8(255 - clear[k]));
    }
    if (!textured) return drawtriangle(&tri::tri_gouraud, rs);

    const bool map = !tk.heightfog && !t.intensities.empty(),
               alpha = !tk.heightfog && translucent(descof(f.layers[0].id));
    rs.setfogcolour(tk.fogcolour);
    rs.setconstantalpha(100);
    rs.map = t.intensities.data();
    // Texture coordinates span the same range on a tile of any size, so the shift is relative to a
    // tile of 128. With tiles of 512 and cells of 16 it is 4 - 9 + 7 = 2.
    rs.mapshift = u8(tk.shadowshift - shift + 7);
    switch (f.kind) {
        case BLEND3_SCALED: return dispatch_blend3_scaled(rs, map, fog);
        case BLEND3: return dispatch_blend3(rs, map, fog);
        case SCALED: return dispatch_scaled(rs, map, alpha, fog);
        default: return dispatch_clamp(rs, map, alpha, fog);
    }
}

void ground::drawtile(i32 x, i32 z) {
    if (!tiles.contains({x, z})) return;
    tile& t = tiles.at({x, z});
    std::vector<projectedvertex> points(t.drawn.points.size());
    if (transformpoints(*tk.camera, t.drawn.points, points.data(), tk.near)) return;
    if (tk.heightfog) {
        const auto lost = [this](const projectedvertex& p) { return p.camera.z > tk.far + 255; };
        // The first four points are the tile's corners. One that is still near enough keeps the
        // tile.
        if (std::all_of(points.begin(), points.begin() + 4, lost)) return;
        for (std::size_t i = 0; i < points.size() && t.hasdepths; i++) {
            const float intofog = std::clamp(points[i].camera.z - (tk.far - tk.fogrange), 0.0F, 255.0F);
            // Has to be done before projecting. With far at 1100 and a fog range of 300, a point
            // at 902 is 102 into the fog, so a depth of 50 moves it by 20.
            points[i].camera.y -= float(t.drawn.depths[i]) * intofog * (1.0F / 255);
        }
    }
    projectpoints(points, tk.clipprojection());
    // Must run before the faces are drawn, since drawface hands out a pointer to this map.
    updateintensities(t);
    for (const face& f : t.drawn.faces) drawface(t, f, points);
}

void ground::drawmap(i32 left, i32 top, i32 scale, i32 x0, i32 z0, const std::vector<std::vector<u8>>& shown) const {
    // shown is indexed by column, then row, and needs at least one column.
    const i32 pixels = scale >> 8, rows = i32(shown[0].size());
    for (const auto& [where, t] : tiles) {
        const i32 i = t.x - x0, j = t.z - z0;
        if (i < 0 || j < 0 || i >= std::ssize(shown) || j >= rows || !shown[i][j] || !t.hascolours) continue;
        // The built faces, so that those kept for the map alone appear and the cuts made for
        // lights do not.
        for (const face& f : t.built.faces) {
            const texturedesc* const desc = f.kind < UNTEXTURED ? tk.textures->getdesc(f.layers[0].id) : nullptr;
            rasterstate rs;
            for (int k = 0; k < 3; k++) {
                const vec3f p = local(t, t.built.points[f.corners[k].vertex]) * float(pixels) * (1 / float(size));
                // The vertical coordinate comes first. It shrinks as z grows, so higher rows lie
                // further up the map.
                rs.vertex[k] = {float(top + rows * scale / 256 - j * pixels) - p.z, p.x + float(left + i * pixels)};
                rs.colour[k] = desc && !desc->texelalpha ? hslpalette[u16(desc->spare)] : f.corners[k].mapcolour;
            }
            drawtriangle(&tri::tri_gouraud_exact, rs);
        }
    }
}

}  // namespace velk::plain
