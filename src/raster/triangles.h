// The triangle routines, and the dispatchers that choose among them for terrain and model faces. All draw into
// `drawtarget`, take any coordinates, and write nothing outside the clip.
#pragma once

#include "raster/rasterstate.h"
#include "simd/isa.h"

namespace velk {

struct triangleroutines {
    using routine = void (*)(const rasterstate& rs);

    routine tri_flat, tri_gouraud, tri_gouraud_exact, tri_gouraud_alpha;

    routine tri_wrap, tri_wrap_fog, tri_wrap_texalpha, tri_wrap_texalpha_fog;
    routine tri_wrap_key, tri_wrap_key_fog, tri_wrap_key_add, tri_wrap_key_sub;
    routine tri_wrap_alpha, tri_wrap_alpha_fog, tri_wrap_alpha_add, tri_wrap_alpha_sub;

    routine tri_axis, tri_axis_fog, tri_axis_add, tri_axis_sub;

    routine tri_clamp, tri_clamp_fog, tri_clamp_add, tri_clamp_sub, tri_clamp_alpha, tri_clamp_alpha_fog;
    routine tri_clamp_map, tri_clamp_map_fog, tri_clamp_map_alpha, tri_clamp_map_alpha_fog;

    routine tri_scaled, tri_scaled_fog, tri_scaled_alpha, tri_scaled_alpha_fog;
    routine tri_scaled_map, tri_scaled_map_fog, tri_scaled_map_alpha, tri_scaled_map_alpha_fog;

    routine tri_blend3, tri_blend3_fog, tri_blend3_map, tri_blend3_map_fog;
    routine tri_blend3_scaled, tri_blend3_scaled_fog, tri_blend3_scaled_map, tri_blend3_scaled_map_fog;
};

namespace sse2 {
extern const triangleroutines triangles;
}
namespace avx2 {
extern const triangleroutines triangles;
}

// Names a routine, whatever the instruction set: `&tri::tri_flat`.
using tri = triangleroutines;
using triangleentry = tri::routine tri::*;

// Triangles handed to the rasterizer, drawn or not, modulo 2^32.
extern u32 trianglecount;

// Counts a triangle and draws it.
inline void drawtriangle(triangleentry entry, const rasterstate& rs) {
    trianglecount++;
    (pick<sse2::triangles, avx2::triangles>().*entry)(rs);
}

// Each dispatcher counts one triangle, and sets the clamp bounds or the colour factor if its routine needs them.

void dispatch_clamp(rasterstate& rs, bool map, bool alpha, bool fog);
void dispatch_scaled(rasterstate& rs, bool map, bool alpha, bool fog);
void dispatch_blend3(rasterstate& rs, bool map, bool fog);
void dispatch_blend3_scaled(rasterstate& rs, bool map, bool fog);

void dispatch_gouraud_alpha(rasterstate& rs);
void dispatch_wrap_texalpha(rasterstate& rs, bool fog);
void dispatch_textured(rasterstate& rs, u32 blendtype, bool wrapu, bool wrapv, bool fog);
void dispatch_wrap_key(rasterstate& rs, u32 blendtype, bool fog);
void dispatch_wrap_alpha(rasterstate& rs, u32 blendtype, bool fog);

}  // namespace velk
