/*
 * Turns a set of drawing options into one triangle routine and runs it on the raster state.
 * Options that are plain flags index constant tables; a blend type chooses within a family
 * instead. Some paths also write clamp bounds or a colour factor into the caller's state first,
 * and these stay there afterwards.
 */
#include "raster/triangles.h"
#include "toolkit/texture.h"

namespace velk {
namespace {

// A family of model routines. Adding and subtracting know no fog.
struct blendfamily {
    triangleentry modulate, fogged, add, subtract;
};

// Fog matters only below TEXBLEND_ADD; from there to TEXBLEND_SUBTRACT, whatever is not addition
// subtracts.
void drawblend(const rasterstate& rs, const blendfamily& family, u32 blendtype, bool fog) {
    if (blendtype < TEXBLEND_ADD) {
        drawtriangle(fog ? family.fogged : family.modulate, rs);
    } else if (blendtype <= TEXBLEND_SUBTRACT) {
        drawtriangle(blendtype == TEXBLEND_ADD ? family.add : family.subtract, rs);
    } else {
        // Nothing is drawn for a blend type past subtraction, yet the triangle is counted.
        trianglecount++;
    }
}

// Bounds are signed values kept in unsigned words, so -32767 is stored as 32769. At 128 units a
// texel, a coordinate of 20000 on a clamped axis is held to 16256, texel 127; on a wrapping axis
// it passes unchanged, and 20000 >> 7 = 156 is masked to texel 28.
void setbounds(rasterstate& rs, bool wrapu, bool wrapv) {
    const auto low = [](bool wraps) { return u16(wraps ? -INT16_MAX : 0); };
    const auto high = [](bool wraps) { return u16(wraps ? INT16_MAX : CLAMPED_TEXTURE_SPAN); };
    rs.clampmin = {low(wrapu), low(wrapv)};
    rs.clampmax = {high(wrapu), high(wrapv)};
}

void drawterrain(triangleentry entry, rasterstate& rs) {
    setbounds(rs, false, false);
    drawtriangle(entry, rs);
}

}  // namespace

u32 trianglecount = 0;

void dispatch_clamp(rasterstate& rs, bool map, bool alpha, bool fog) {
    // Indexed by map, alpha, fog, with false first: map and fog without alpha is [1][0][1],
    // tri_clamp_map_fog.
    static constexpr triangleentry ROUTINES[2][2][2] = {
        {{&tri::tri_clamp, &tri::tri_clamp_fog}, {&tri::tri_clamp_alpha, &tri::tri_clamp_alpha_fog}},
        {{&tri::tri_clamp_map, &tri::tri_clamp_map_fog}, {&tri::tri_clamp_map_alpha, &tri::tri_clamp_map_alpha_fog}}};
    drawterrain(ROUTINES[map][alpha][fog], rs);
}

void dispatch_scaled(rasterstate& rs, bool map, bool alpha, bool fog) {
    static constexpr triangleentry ROUTINES[2][2][2] = {
        {{&tri::tri_scaled, &tri::tri_scaled_fog}, {&tri::tri_scaled_alpha, &tri::tri_scaled_alpha_fog}},
        {{&tri::tri_scaled_map, &tri::tri_scaled_map_fog},
         {&tri::tri_scaled_map_alpha, &tri::tri_scaled_map_alpha_fog}}};
    drawterrain(ROUTINES[map][alpha][fog], rs);
}

void dispatch_blend3(rasterstate& rs, bool map, bool fog) {
    // Three-texture blends have no alpha variants, so the indices are map, then fog.
    static constexpr triangleentry ROUTINES[2][2] = {{&tri::tri_blend3, &tri::tri_blend3_fog},
                                                     {&tri::tri_blend3_map, &tri::tri_blend3_map_fog}};
    drawterrain(ROUTINES[map][fog], rs);
}

void dispatch_blend3_scaled(rasterstate& rs, bool map, bool fog) {
    static constexpr triangleentry ROUTINES[2][2] = {{&tri::tri_blend3_scaled, &tri::tri_blend3_scaled_fog},
                                                     {&tri::tri_blend3_scaled_map, &tri::tri_blend3_scaled_map_fog}};
    drawterrain(ROUTINES[map][fog], rs);
}

void dispatch_gouraud_alpha(rasterstate& rs) {
    // From 1/65536 to 1/256 units: 51200 becomes 200. The caller must have set srcfactor before
    // this.
    rs.colourfactor = rs.srcfactor >> 8;
    drawtriangle(&tri::tri_gouraud_alpha, rs);
}

void dispatch_wrap_texalpha(rasterstate& rs, bool fog) {
    drawtriangle(fog ? &tri::tri_wrap_texalpha_fog : &tri::tri_wrap_texalpha, rs);
}

void dispatch_textured(rasterstate& rs, u32 blendtype, bool wrapu, bool wrapv, bool fog) {
    static constexpr blendfamily CLAMP = {&tri::tri_clamp, &tri::tri_clamp_fog, &tri::tri_clamp_add,
                                          &tri::tri_clamp_sub};
    static constexpr blendfamily AXIS = {&tri::tri_axis, &tri::tri_axis_fog, &tri::tri_axis_add, &tri::tri_axis_sub};
    // Returns before the bounds are written or the blend type is looked at. Wrapped routines count
    // 512 units a texel and the others 128, so the caller must scale its coordinates by this same
    // test: texel 10 is 5120 here, but 1280 below.
    if (wrapu && wrapv) return drawtriangle(fog ? &tri::tri_wrap_fog : &tri::tri_wrap, rs);
    setbounds(rs, wrapu, wrapv);
    drawblend(rs, wrapu || wrapv ? AXIS : CLAMP, blendtype, fog);
}

void dispatch_wrap_key(rasterstate& rs, u32 blendtype, bool fog) {
    drawblend(rs, {&tri::tri_wrap_key, &tri::tri_wrap_key_fog, &tri::tri_wrap_key_add, &tri::tri_wrap_key_sub},
              blendtype, fog);
}

void dispatch_wrap_alpha(rasterstate& rs, u32 blendtype, bool fog) {
    drawblend(rs, {&tri::tri_wrap_alpha, &tri::tri_wrap_alpha_fog, &tri::tri_wrap_alpha_add, &tri::tri_wrap_alpha_sub},
              blendtype, fog);
}

}  // namespace velk
