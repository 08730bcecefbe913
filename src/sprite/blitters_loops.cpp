// The blit loop, the tables of which pixel operation each sprite class has for each pair of modes, and the samplers.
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
    u32v operator()(u32v indices) const { return lookup(palette, inmemory(indices)); }
    // The same, for indices that are in memory already.
    u32v inplace(const u8* indices, whole /*extent*/) const { return lookup(palette, indices); }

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
[[gnu::flatten]] void blit(const blitjob& job) {
    const Source source(job.palette);
    const Operation operation(job.colour);
    // A whole vector of eight keyed pixels is passed over. A second test, for a vector with no keyed pixel, would miss
    // more often than it saves, and so would a test in the last vector of a row, or in a vector of four.
    const auto put = [&]([[maybe_unused]] u32v stored, u32v pixels, u32* to, auto extent) {
        if constexpr (Operation::KEYED) {
            const i32v skip = stored == 0;
            if constexpr (Operation::PASSESOVER && LANES == 8 && std::is_same_v<decltype(extent), whole>) {
                if (!anylane(~skip)) return;
            }
            const u32v target = load(to, extent);
            storeunless(skip, to, operation(pixels, target), target, extent);
        } else {
            store(to, operation(pixels, load(to, extent)), extent);
        }
    };

    const auto* const first = static_cast<const typename Source::stored*>(job.source);
    if (const u32* const picks = job.picks) {
        foreachvector(job.target.width, [&, to = job.target.data](i32 x, auto extent) {
            const u32v stored = lookup(first, picks + x);
            put(stored, source(stored), to + x, extent);
        });
        return;
    }
    foreachvector(job.target, [&, pitch = std::ptrdiff_t(job.sourcepitch)](u32* to, i32 x, i32 y, auto extent) {
        const auto* const from = first + y * pitch + x;
        const u32v stored = load(from, extent);
        if constexpr (requires { source.inplace(from, extent); }) {
            put(stored, source.inplace(from, extent), to, extent);
        } else {
            put(stored, source(stored), to, extent);
        }
    });
}

// ---- Families. A table's rows are the blend modes and its columns the preblend modes: multiply, none, mix. ----

using modetable = blitter[BLEND_MODES][3];

bool tints(const paint& how) { return how.blend == BLEND_TRANSPARENT && how.preblend == PREBLEND_MULTIPLY; }

// The plain classes do not multiply by white, although that would take one off every channel.
bool fadesonly(const paint& how) { return tints(how) && (how.colour & RGB_MASK) == RGB_MASK; }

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
    if (tints(how) && Tint(how.colour).a[0] == 255) return blit<S, keyed<rgb<opaque<multiply>>>>;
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
    if (tints(how)) return blit<S, keyed<rgb<alphablend255<multiply, colouralpha>>>>;
    return plainkeyed<S, colouralpha, colouralpha>(how);
}

blitter twotone(const paint& how) {
    using S = twotonesource;
    static constexpr blitter TABLE[] = {blit<S, opaque<none>>, blit<S, alphablend256<none, sourcealpha>>,
                                        blit<S, additive<none>>};
    return TABLE[how.blend];
}

// ---- Sampling. Lanes beyond the end of a run take pixel 0. ----

[[gnu::flatten]] void listpicks(const picture& from, const samplerun& run, u32* out) {
    const u32 pitch = from.pitch, du = run.du, dv = run.dv;
    u32v u = run.u + u32v(LANE_INDEX) * du, v = run.v + u32v(LANE_INDEX) * dv;
    foreachvector(run.count, [&, bits = run.fractionbits](i32 x, auto extent) {
        store(out + x, ((v >> bits) * pitch + (u >> bits)) & u32v(inside(extent)), whole{});
        u += du * LANES;
        v += dv * LANES;
    });
}

template <class T>
[[gnu::flatten]] void stretchrow(const picture& from, const samplerun& run, u32* buffer) {
    const auto* const pixels = reinterpret_cast<const T*>(from.data);
    auto* const out = reinterpret_cast<T*>(buffer);
    const int bits = run.fractionbits;
    if (run.du > 1U << bits || from.width < LANES) {
        listpicks(from, run, buffer);
        for (i32 x = 0, count = run.count; x < count; x += LANES) store(out + x, lookup(pixels, buffer + x), whole{});
        return;
    }
    // Magnified, the samples of a vector lie within one vector of the row.
    const T* const row = pixels + std::ptrdiff_t(run.v >> bits) * from.pitch;
    const u32 lastwindow = from.width - LANES, stride = run.du * LANES;
    const u32v offsets = u32v(LANE_INDEX) * run.du;
    foreachvector(run.count, [&, u = run.u](i32 x, auto extent) mutable {
        const u32 window = std::min(u >> bits, lastwindow);
        const u32v index = (u - (window << bits) + offsets) >> bits;
        store(out + x, lookupnear(row + window, index & u32v(inside(extent))), whole{});
        u += stride;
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
    .glyphblit_colour = blit<inksource, keyed<solid, /*LONGRUNS=*/false>>,
    .glyphblit_palette = blit<palettesource, keyed<opaque<none>, /*LONGRUNS=*/false>>,
    .listpicks = listpicks,
    .stretchwords = stretchrow<u32>,
    .stretchbytes = stretchrow<u8>,
};

}  // namespace velk::VELK_ISA
