// The 46 triangle routines: one set-up and one span skeleton, given a source of texels and a list of pixel stages.
#include <tuple>

#include "raster/colourplane.h"
#include "raster/outline.h"
#include "raster/sources.h"
#include "raster/stages.h"
#include "raster/triangles.h"

namespace velk::VELK_ISA {
namespace {

struct span_flat {
    void fill(const rowspan& span) const {
        foreachvector(span.count, [&](i32 i, auto extent) { store(span.pixels + i, colour, extent); });
    }
    void nextrow() {}

    u32v colour;
};

template <class Colours, class Source, class... Stages>
struct span_shaded {
    void fill(const rowspan& span) {
        colours.beginspan(span.column);
        source.beginspan(span);
        foreachvector(span.count, [&](i32 i, auto extent) {
            fragment f = {colours.next(extent), split(load(span.pixels + i, extent))};
            source.fetch(f, i);
            std::apply([&](const Stages&... each) { (each(f), ...); }, stages);
            if constexpr ((Source::OVERFLOWS || ... || Stages::OVERFLOWS)) f.value = saturated(f.value);
            if constexpr ((Stages::KEYS || ...)) {
                storeunless(f.texel == 0, span.pixels + i, join(f.value), extent);
            } else {
                store(span.pixels + i, join(f.value), extent);
            }
        });
    }

    void nextrow() {
        colours.nextrow();
        source.nextrow();
    }

    static channels saturated(channels c) {
        const auto limit = i16v(splatwords(255));
        return {u16v(min(i16v(c.br), limit)), u16v(min(i16v(c.ga), limit))};
    }

    Colours colours;
    Source source;
    std::tuple<Stages...> stages;
};

template <class Colours, class... Stages, class Source>
void shaderows(const rasterstate& rs, const outline& shape, Source source) {
    span_shaded<Colours, Source, Stages...> shader = {{rs, shape}, source, {Stages(rs)...}};
    shape.fillrows(shader);
}

// Each routine is compiled as one function, so that its planes and stages live in registers.

[[gnu::flatten]] void flat(const rasterstate& rs) {
    const outline shape(rs);
    span_flat shader = {splat(rs.colour[0])};
    if (shape.visible()) shape.fillrows(shader);
}

template <i32 GROUP, class Stage>
[[gnu::flatten]] void gouraud(const rasterstate& rs) {
    const outline shape(rs);
    if (shape.visible()) shaderows<colourplane<colourrule::untextured, GROUP>, Stage>(rs, shape, notexture());
}

template <class Addressing, class... Stages>
[[gnu::flatten]] void textured(const rasterstate& rs) {
    const outline shape(rs);
    if (!shape.visible()) return;
    shaderows<colourplane<colourrule::textured>, Stages...>(rs, shape, onetexture<Addressing>(rs, shape));
}

// These sort their vertices by rounded rows, and let vertex 0 go before vertex 2 when the two share the top row.
template <class Addressing, class... Stages>
[[gnu::flatten]] void blended(const rasterstate& rs) {
    const i32 y0 = rounded(rs.vertex[0].y), y1 = rounded(rs.vertex[1].y), y2 = rounded(rs.vertex[2].y);
    const outline shape(rs, sortvertices(y0 < y1, y1 < y2, y0 < y2 || (y0 == y2 && y0 < y1)));
    const weightplanes gradients(rs);
    if (!shape.visible() || gradients.collinear) return;
    shaderows<colourplane<colourrule::blended>, Stages...>(rs, shape, threetextures<Addressing>(rs, shape, gradients));
}

}  // namespace

const triangleroutines triangles = {
    .tri_flat = flat,
    .tri_gouraud = gouraud<4, shade>,
    .tri_gouraud_exact = gouraud<1, shade>,
    .tri_gouraud_alpha = gouraud<4, translucentshade>,

    .tri_wrap = textured<wrapped, modulate>,
    .tri_wrap_fog = textured<wrapped, modulate, fog>,
    .tri_wrap_texalpha = textured<wrapped, modulate, texelalpha>,
    .tri_wrap_texalpha_fog = textured<wrapped, modulate, texelalpha, fog>,
    .tri_wrap_key = textured<wrapped, modulate, colourkey>,
    .tri_wrap_key_fog = textured<wrapped, modulate, colourkey, fog>,
    .tri_wrap_key_add = textured<wrapped, add, colourkey>,
    .tri_wrap_key_sub = textured<wrapped, subtract, colourkey>,
    .tri_wrap_alpha = textured<wrapped, modulate, constantalpha>,
    .tri_wrap_alpha_fog = textured<wrapped, modulate, constantalpha, fog>,
    .tri_wrap_alpha_add = textured<wrapped, add, constantalpha>,
    .tri_wrap_alpha_sub = textured<wrapped, subtract, constantalpha>,

    .tri_axis = textured<peraxis, modulate>,
    .tri_axis_fog = textured<peraxis, modulate, fog>,
    .tri_axis_add = textured<peraxis, add>,
    .tri_axis_sub = textured<peraxis, subtract>,

    .tri_clamp = textured<clamped, modulate>,
    .tri_clamp_fog = textured<clamped, modulate, fog>,
    .tri_clamp_add = textured<clamped, add>,
    .tri_clamp_sub = textured<clamped, subtract>,
    .tri_clamp_alpha = textured<clamped, modulate, constantalpha>,
    .tri_clamp_alpha_fog = textured<clamped, modulate, constantalpha, fog>,
    .tri_clamp_map = textured<clamped, modulate, intensitymap>,
    .tri_clamp_map_fog = textured<clamped, modulate, intensitymap, fog>,
    .tri_clamp_map_alpha = textured<clamped, modulate, constantalpha, intensitymap>,
    .tri_clamp_map_alpha_fog = textured<clamped, modulate, constantalpha, intensitymap, fog>,

    .tri_scaled = textured<scaled, modulate>,
    .tri_scaled_fog = textured<scaled, modulate, fog>,
    .tri_scaled_alpha = textured<scaled, modulate, constantalpha>,
    .tri_scaled_alpha_fog = textured<scaled, modulate, constantalpha, fog>,
    .tri_scaled_map = textured<scaled, modulate, intensitymap>,
    .tri_scaled_map_fog = textured<scaled, modulate, intensitymap, fog>,
    .tri_scaled_map_alpha = textured<scaled, modulate, constantalpha, intensitymap>,
    .tri_scaled_map_alpha_fog = textured<scaled, modulate, constantalpha, intensitymap, fog>,

    .tri_blend3 = blended<clamped, modulate>,
    .tri_blend3_fog = blended<clamped, modulate, fog>,
    .tri_blend3_map = blended<clamped, modulate, intensitymap>,
    .tri_blend3_map_fog = blended<clamped, modulate, intensitymap, fog>,
    .tri_blend3_scaled = blended<scaled, modulate>,
    .tri_blend3_scaled_fog = blended<scaled, modulate, fog>,
    .tri_blend3_scaled_map = blended<scaled, modulate, intensitymap>,
    .tri_blend3_scaled_map_fog = blended<scaled, modulate, intensitymap, fog>,
};

}  // namespace velk::VELK_ISA
