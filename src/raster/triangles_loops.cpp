// The 46 triangle routines: one set-up and one walk over the rows, given a source of texels and a list of pixel
// stages. Untextured rows are shaded as they are walked, and textured ones by way of a queue (tracer.h).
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
        foreachvector</*PAIRED=*/true>(span.count, [&](i32 i, auto extent) { store(span.pixels + i, colour, extent); });
    }
    void nextrow() {}

    u32v colour;
};

// Takes a fragment through the stages and into the target. `OVERFLOWS` is that of its source.
template <bool OVERFLOWS, class... Stages>
struct pixelstages {
    explicit pixelstages(const rasterstate& rs) : stages(Stages(rs)...) {}

    // Only intensitymap does anything here; the other stages inherit the empty version. It has to
    // run before finish, where that stage reads its cells.
    void locate(u16v uv, lookups& at) const {
        std::apply([&](const Stages&... each) { (each.locate(uv, at), ...); }, stages);
    }

    // The stages run in the order of the template list, each on the value the one before it left,
    // so reordering them changes the pixels. The target is loaded before any of them, for those
    // that blend with it.
    template <class Extent>
    void finish(fragment& f, u32* pixels, Extent extent) const {
        // Keying needs a source that sets f.texel. threetextures leaves it 0, so a colourkey stage
        // behind it would drop every pixel.
        static constexpr bool KEYS = (Stages::KEYS || ...);
        if constexpr (KEYS) {
            // Lanes past the row's end can hold texels too; without the mask they could keep a
            // vector going whose real pixels are all keyed.
            if (!anylane((f.texel != 0) & inside(extent))) return;  // every texel is keyed
        }
        const u32v there = load(pixels, extent);
        f.target = split(there);
        std::apply([&](const Stages&... each) { (each(f), ...); }, stages);
        // join needs words below 256. A texel channel of 200 plus a colour of 100 is 300, or
        // 0x12C, whose bit 8 would land in the next channel.
        if constexpr ((OVERFLOWS || ... || Stages::OVERFLOWS)) f.value = saturated(f.value);
        if constexpr (KEYS) {
            // The test is on the raw texel, not on the result: a texel of 1 that modulate takes
            // down to 0 is still stored, and only one with all 32 bits 0 keeps the target's pixel.
            storeunless(f.texel == 0, pixels, join(f.value), there, extent);
        } else {
            store(pixels, join(f.value), extent);
        }
    }

    static channels saturated(const channels& c) {
        const auto limit = i16v(splatwords(255));
        return {u16v(min(i16v(c.br), limit)), u16v(min(i16v(c.ga), limit))};
    }

    std::tuple<Stages...> stages;
};

// There is no texel source here, so a fragment's value starts at 0 and its lookups are null. Stage
// has to set the value from the colour, as shade and translucentshade do.
template <i32 GROUP, class Stage>
struct span_gouraud {
    void fill(const rowspan& span) const {
        channels colour = colours.at(span.column);
        foreachvector</*PAIRED=*/true>(span.count, [&](i32 i, auto extent) {
            // The next vector steps on from `colour`, not from `own`, so that an adjustment for
            // this extent is not carried along. This relies on the steps going from left to right.
            const channels own = colours.atrowend(colour, extent);
            fragment f = {own};
            stages.finish(f, span.pixels + i, extent);
            colour = colours.following(colour);
        });
    }
    void nextrow() { colours.nextrow(); }

    colourplane<colourrule::untextured, GROUP> colours;
    pixelstages<false, Stage> stages;
};

// Each loop is compiled as one function, so that its planes and stages live in registers.

[[gnu::flatten]] void flat(const rasterstate& rs) {
    const outline shape(rs);
    span_flat shader = {splat(rs.colour[0])};
    if (shape.visible()) shape.fillrows(shader);
}

template <i32 GROUP, class Stage>
[[gnu::flatten]] void gouraud(const rasterstate& rs) {
    const outline shape(rs);
    if (!shape.visible()) return;
    span_gouraud<GROUP, Stage> shader = {{rs, shape}, pixelstages<false, Stage>(rs)};
    shape.fillrows(shader);
}

// The tracer calls this whenever its queue runs short of room, and once more after the last row.
template <class Source, class... Stages>
[[gnu::flatten]] void shadequeue(const rasterstate& rs, std::span<const tracedvector<typename Source::weights>> queue) {
    const Source source(rs);
    const pixelstages<Source::OVERFLOWS, Stages...> stages(rs);
    // A loop of its own, so that the indices have reached memory by the time that they are read back one by one.
    lookups places[QUEUE_CAPACITY];
    // `places` cannot overflow, since the tracer flushes before a block that might not fit. With
    // eight lanes a block is 2 vectors, so 31 or 32 waiting entries are shaded before more are
    // added.
    for (std::size_t i = 0; i < queue.size(); i++) {
        source.locate(queue[i].uv, places[i]);
        stages.locate(queue[i].uv, places[i]);
    }
    const lookups* at = places;
    for (const auto& traced : queue) {
        fragment f = {traced.colour, at++};
        source.fetch(f, traced.weights);
        // The count runs to the end of the row, not of the vector. With eight lanes, a row of 10
        // pixels is queued with counts 10 and 2, of which `part` stores 8 pixels and then 2.
        stages.finish(f, traced.pixels, part(traced.count));
    }
}

// This is no template, so all routines with one texture share a single first pass and differ only
// in the `shade` they hand in.
[[gnu::flatten, gnu::noinline]] void tracetextured(const rasterstate& rs, queueshader<noweights> shade) {
    const outline shape(rs);
    if (shape.visible()) tracerows<colourrule::textured>(rs, shape, noweights(), shade);
}

// These sort their vertices by rounded rows, and let vertex 0 go before vertex 2 when the two share the top row.
[[gnu::flatten, gnu::noinline]] void traceblended(const rasterstate& rs, queueshader<blendweights> shade) {
    const i32 y0 = rounded(rs.vertex[0].y), y1 = rounded(rs.vertex[1].y), y2 = rounded(rs.vertex[2].y);
    // With rows 5, 9 and 5 the last condition holds by its second half, and vertex 0 goes before
    // vertex 2. With 5, 2 and 5 the shared row is the bottom one, and it is false.
    const outline shape(rs, sortvertices(y0 < y1, y1 < y2, y0 < y2 || (y0 == y2 && y0 < y1)));
    if (!shape.visible()) return;
    const weightplanes gradients(rs);
    if (!gradients.collinear) tracerows<colourrule::blended>(rs, shape, blendweights(gradients, shape), shade);
}

template <class Addressing, class... Stages>
void textured(const rasterstate& rs) {
    tracetextured(rs, shadequeue<onetexture<Addressing>, Stages...>);
}

template <class Addressing, class... Stages>
void blended(const rasterstate& rs) {
    traceblended(rs, shadequeue<threetextures<Addressing>, Stages...>);
}

}  // namespace

// Entries must keep the order of the members in triangleroutines, and one left out would be a null
// pointer. Fog stands last, so that it also covers what was blended in from the target. Where
// alpha and map meet, the map comes second and scales the target's share as well.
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
