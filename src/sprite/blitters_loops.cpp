// One row loop, and the tables of which pixel operation each sprite class has for each pair of modes.
#include "sprite/blitters.h"
#include "sprite/operations.h"

namespace velk::VELK_ISA {
namespace {

// ---- Sources: from what is stored to the source pixel ----

struct wordsource {
    using stored = u32;
    explicit wordsource(const u32* /*palette*/) {}
    u32v operator()(u32v words) const { return words; }
};

struct palettesource {
    using stored = u8;
    explicit palettesource(const u32* palette) : palette(palette) {}
    u32v operator()(u32v indices) const { return lookup(palette, indices); }

    const u32* palette;
};

// Entry 0 for a byte 0, entry 1 for every other.
struct twotonesource {
    using stored = u8;
    explicit twotonesource(const u32* palette) : off(splat(palette[0])), on(splat(palette[1])) {}
    u32v operator()(u32v bytes) const { return bytes == 0 ? off : on; }

    u32v off, on;
};

// Bytes that only tell where the ink is.
struct inksource : wordsource {
    using stored = u8;
    using wordsource::wordsource;
};

template <class Source, class Operation>
[[gnu::flatten]] void blit(const blitjob& given) {
    const blitjob job = given;  // a copy, which no store can alias
    const Source source(job.palette);
    const Operation operation(job.colour);
    for (i32 y = 0; y < job.target.height; y++) {
        const auto* const from =
            static_cast<const typename Source::stored*>(job.source) + std::ptrdiff_t(y) * job.sourcepitch;
        u32* const to = job.target.row(y);
        foreachvector(job.target.width, [&](i32 x, auto extent) {
            const u32v stored = load(from + x, extent);
            const u32v result = operation(source(stored), load(to + x, extent));
            if constexpr (Operation::KEYED) {
                storeunless(stored == 0, to + x, result, extent);
            } else {
                store(to + x, result, extent);
            }
        });
    }
}

// ---- Families. A table's rows are the blend modes and its columns the preblend modes: multiply, none, mix. ----

using modetable = blitter[BLEND_MODES][3];

// The plain classes do not multiply by white, although that would take one off every channel.
bool fadesonly(const paint& how) {
    return how.blend == BLEND_TRANSPARENT && how.preblend == PREBLEND_MULTIPLY && (how.colour & RGB_MASK) == RGB_MASK;
}

template <class S>
blitter tunedkeyed(const paint& how) {
    static constexpr modetable TABLE = {
        {blit<S, opaque<multiply>>, blit<S, opaque<none>>, blit<S, opaque<mix<255>>>},
        {blit<S, keyed<alphablend256<multiply, colouralpha>>>, blit<S, keyed<opaque<none>>>,
         blit<S, keyed<opaque<mix<255>>>>},
        {blit<S, keyed<additive<multiply>>>, blit<S, keyed<additive<none>>>, blit<S, keyed<additive<mix<256>>>>}};
    return TABLE[how.blend][how.preblend];
}

blitter tuned32(const paint& how) {
    using S = wordsource;
    static constexpr modetable TABLE = {
        {blit<S, opaque<multiply>>, blit<S, opaque<none>>, blit<S, opaque<mix<255>>>},
        {blit<S, alphablend256<multiply, bothalphas>>, blit<S, alphablend256<none, sourcealpha>>,
         blit<S, alphablend256<mix<255>, sourcealpha>>},
        {blit<S, additive<multiply>>, blit<S, additive<none>>, blit<S, additive<mix<256>>>}};
    return TABLE[how.blend][how.preblend];
}

// `Fade` weighs a source that is only faded, and `Tint` one that is multiplied too.
template <class S, class Fade, class Tint>
blitter plainkeyed(const paint& how) {
    static constexpr modetable TABLE = {
        {blit<S, rgb<opaque<multiply>>>, blit<S, opaque<none>>, blit<S, rgb<opaque<mix<255>>>>},
        {blit<S, keyed<rgb<alphablend255<multiply, Tint>>>>, blit<S, keyed<opaque<none>>>,
         blit<S, keyed<rgb<opaque<mix<255>>>>>},
        {blit<S, keyed<rgbadditive<multiply>>>, blit<S, keyed<rgbadditive<none>>>,
         blit<S, keyed<rgbadditive<mix<255>>>>}};
    if (fadesonly(how)) return blit<S, keyed<rgb<alphablend255<none, Fade>>>>;
    const bool tints = how.blend == BLEND_TRANSPARENT && how.preblend == PREBLEND_MULTIPLY;
    if (tints && Tint(how.colour).a[0] == 255) return blit<S, keyed<rgb<opaque<multiply>>>>;
    return TABLE[how.blend][how.preblend];
}

blitter plain32(const paint& how) {
    using S = wordsource;
    static constexpr modetable TABLE = {
        {blit<S, rgb<opaque<multiply>>>, blit<S, opaque<none>>, blit<S, rgb<opaque<mix<256>>>>},
        {blit<S, rgb<alphablend256<multiply, bothalphas>>>, blit<S, rgb<alphablend256<none, sourcealpha>>>,
         blit<S, rgb<alphablend256<mix<256>, sourcealpha>>>},
        {blit<S, keyed<rgbadditive<multiply>>>, blit<S, keyed<rgbadditive<none>>>,
         blit<S, keyed<rgbadditive<mix<256>>>>}};
    return fadesonly(how) ? blit<S, rgb<alphablend256<none, bothalphas>>> : TABLE[how.blend][how.preblend];
}

// Mostly as if the sprite had a colour key instead of alpha.
blitter plain32affine(const paint& how) {
    using S = wordsource;
    if (fadesonly(how)) return blit<S, keyed<rgb<alphablend256<none, bothalphas>>>>;
    if (how.blend == BLEND_TRANSPARENT && how.preblend == PREBLEND_NONE) return plain32(how);
    if (how.blend == BLEND_TRANSPARENT && how.preblend == PREBLEND_MULTIPLY) {
        return blit<S, keyed<rgb<alphablend255<multiply, colouralpha>>>>;
    }
    return plainkeyed<S, colouralpha, colouralpha>(how);
}

blitter twotone(const paint& how) {
    using S = twotonesource;
    static constexpr blitter TABLE[] = {blit<S, opaque<none>>, blit<S, alphablend256<none, sourcealpha>>,
                                        blit<S, additive<none>>};
    return TABLE[how.blend];
}

[[gnu::flatten]] void samplewords(const picture& from, const samplerun& given, u32* out) {
    const samplerun run = given;
    const auto* const words = reinterpret_cast<const u32*>(from.data);
    const u32 pitch = from.pitch;
    u32v u = run.u + u32v(LANE_INDEX) * run.du, v = run.v + u32v(LANE_INDEX) * run.dv;
    foreachvector(run.count, [&](i32 x, auto extent) {
        const u32v index = (v >> run.fractionbits) * pitch + (u >> run.fractionbits);
        store(out + x, lookup(words, index & u32v(inside(extent))), whole{});
        u += run.du * LANES;
        v += run.dv * LANES;
    });
}

}  // namespace

const blittertable blitters = {
    .tuned24 = tunedkeyed<wordsource>,
    .tuned32 = tuned32,
    .tuned8 = tunedkeyed<palettesource>,
    .plain24 = plainkeyed<wordsource, colouralpha, colouralpha>,
    .plain32 = plain32,
    .plain32affine = plain32affine,
    .plain8 = plainkeyed<palettesource, dimmedalpha, dimmedalpha>,
    .plain8affine = plainkeyed<palettesource, dimmedalpha, colouralpha>,
    .twotone = twotone,
    .glyphblit_colour = blit<inksource, keyed<solid>>,
    .glyphblit_palette = blit<palettesource, keyed<opaque<none>>>,
    .samplewords = samplewords,
};

}  // namespace velk::VELK_ISA
