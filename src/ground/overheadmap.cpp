/*
 * Paints a plan of the ground, one column of tiles per call. The constructor fixes the scale and
 * the bottom edge; drawcolumn works upward from there and then moves one tile to the right, so the
 * calls must follow the order of the columns. Faces come from the uncut tile, which keeps the
 * pieces cut for point lights out of the plan.
 */
#include "ground/overheadmap.h"

#include "raster/triangles.h"
#include "toolkit/palette.h"

namespace velk {

overheadmap::overheadmap(rendercontext& rc, const ground& land, i32 left, i32 top, i32 scale, i32 x0, i32 z0, i32 z1)
    : rs(rc.rasterstate), land(land), pixels(float(scale >> 8)), mapx(float(left)), x(x0), z0(z0), z1(z1) {
    // Scale 1024 is 4 pixels a tile, so ten rows give 10 * 1024 / 256 = 40 pixels.
    const i32 height = wrapmul(wrapsub(z1, z0), scale) / 256;
    bottom = float(top) + float(height);
}

void overheadmap::drawcolumn(std::span<const u8> shown) {
    requirelength(shown, i64(z1) - z0, "shown");
    // A column beside the ground draws nothing but still advances, which keeps later columns in
    // place.
    const i32 end = x >= 0 && x < land.width ? std::min(z1, land.width) : z0;
    float mapy = bottom;
    for (i32 z = z0; z < end; z++) {
        const complexground* const tile = shown[z - z0] ? land.tile(x, z) : nullptr;
        if (tile) drawmap(tile->uncut(), z, mapy);
        mapy -= pixels;
    }
    mapx += pixels;
    x++;
}

void overheadmap::drawmap(const complexground& tile, i32 z, float mapy) {
    const allocatedarray<u32>& colours = tile.mapcolours ? tile.mapcolours : tile.colours;
    if (!colours) return;
    const auto scaled = [this](float at, i32 tile) {
        return (at - float(tile << land.shift)) * pixels * (1 / float(land.tilesize));
    };
    tile.foreachface(TILEFACE_KINDS, [&](const facecursor& face) {
        const texturedesc* const desc =
            face.kind < TILEFACE_PLAIN ? land.toolkit->finddesc(tile.textureids[face.texture]) : nullptr;
        for (int k = 0; k < 3; k++) {
            const vec3f position = tile.positions[tile.facevertices[face.index][k]];
            rs.vertex[k] = {mapy - scaled(position.z, z), scaled(position.x, i32(x)) + mapx};
            // A texture without texel alpha shows as the one colour in its description; otherwise
            // the corner's own colour is used.
            rs.colour[k] = desc && !desc->texelalpha ? hslpalette[u16(desc->spare)] : colours[3 * face.index + k];
        }
        drawtriangle(&tri::tri_gouraud_exact, rs);
    });
}

}  // namespace velk
