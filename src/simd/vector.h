// The vector layer: `LANES` pixels at a time, four with SSE2 and eight with AVX2. Only the pixel loops include it.
//
// The types are the compiler's vectors, so operators work lane by lane and a cast between two of them keeps the bits.
// This file adds what has no operator, and the one rule for the tail of a row. Every function is inlined: one compiled
// for AVX2 that stood alone could return to SSE2 code with the upper halves of the registers in use, which some
// processors pay for at every SSE2 instruction after it.
#pragma once

#include <immintrin.h>

#include <cstring>

#include "simd/quad.h"
#include "util/grid.h"

#ifdef __AVX2__
#define VELK_ISA avx2
#define VELK_INTRINSIC(name) _mm256_##name
#else
#define VELK_ISA sse2
#define VELK_INTRINSIC(name) _mm_##name
#endif

namespace velk::VELK_ISA {

using native = decltype(VELK_INTRINSIC(set1_epi32)(0));
constexpr i32 LANES = sizeof(native) / sizeof(u32);

using u8v = u8 __attribute__((vector_size(sizeof(native))));
using u32v = u32 __attribute__((vector_size(sizeof(native))));
using i32v = i32 __attribute__((vector_size(sizeof(native))));
using u16v = u16 __attribute__((vector_size(sizeof(native))));
using i16v = i16 __attribute__((vector_size(sizeof(native))));

#ifdef __AVX2__
constexpr i32v LANE_INDEX = {0, 1, 2, 3, 4, 5, 6, 7};
#else
constexpr i32v LANE_INDEX = {0, 1, 2, 3};
#endif

// ---- Arithmetic ----

[[gnu::always_inline]] inline u32v splat(u32 value) { return u32v(VELK_INTRINSIC(set1_epi32)(i32(value))); }
[[gnu::always_inline]] inline u16v splatwords(u32 value) { return u16v(VELK_INTRINSIC(set1_epi16)(i16(value))); }
[[gnu::always_inline]] inline u16v splatpair(u16 low, u16 high) { return u16v(splat(low | u32(high) << 16)); }

// (a * b) >> 16
[[gnu::always_inline]] inline u16v mulhigh(u16v a, u16v b) {
    return u16v(VELK_INTRINSIC(mulhi_epu16)(native(a), native(b)));
}
[[gnu::always_inline]] inline i16v mulhigh(i16v a, i16v b) {
    return i16v(VELK_INTRINSIC(mulhi_epi16)(native(a), native(b)));
}

[[gnu::always_inline]] inline i16v min(i16v a, i16v b) { return i16v(VELK_INTRINSIC(min_epi16)(native(a), native(b))); }
[[gnu::always_inline]] inline i16v max(i16v a, i16v b) { return i16v(VELK_INTRINSIC(max_epi16)(native(a), native(b))); }

// min(a + b, 255) in every byte
[[gnu::always_inline]] inline u32v addbytes(u32v a, u32v b) {
    return u32v(VELK_INTRINSIC(adds_epu8)(native(a), native(b)));
}

// min(a, b) in every byte
[[gnu::always_inline]] inline u16v minbytes(u16v a, u16v b) {
    return u16v(VELK_INTRINSIC(min_epu8)(native(a), native(b)));
}

// max(a - b, 0)
[[gnu::always_inline]] inline u16v subtractwords(u16v a, u16v b) {
    return u16v(VELK_INTRINSIC(subs_epu16)(native(a), native(b)));
}

// low * a + high * b, of each lane's two signed words
[[gnu::always_inline]] inline u32v weighwords(u16v words, u16 a, u16 b) {
    return u32v(VELK_INTRINSIC(madd_epi16)(native(words), native(splatpair(a, b))));
}

// Whether any lane is set.
[[gnu::always_inline]] inline bool anylane(i32v lanes) { return VELK_INTRINSIC(movemask_epi8)(native(lanes)) != 0; }

// ---- Words within lanes ----

// The low words of a quad's first or second pair of lanes, in every lane.
template <int PAIR>
[[gnu::always_inline]] inline u16v splatpair(i32x4 quad) {
#ifdef __AVX2__
    const native pick = native(splat(0x05040100 + PAIR * 0x08080808));
    return u16v(_mm256_shuffle_epi8(_mm256_broadcastsi128_si256(__m128i(quad)), pick));
#else
    const __m128i pair =
        _mm_shufflelo_epi16(__m128i(shuffle<2 * PAIR, 2 * PAIR + 1, 2, 3>(quad)), _MM_SHUFFLE(2, 0, 2, 0));
    return u16v(_mm_unpacklo_epi64(pair, pair));
#endif
}

// Each lane's high word, in both its words.
[[gnu::always_inline]] inline u16v highwords(u16v v) {
#ifdef __AVX2__
    return __builtin_shufflevector(v, v, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15);
#else
    constexpr int ODD_WORDS = _MM_SHUFFLE(3, 3, 1, 1);
    return u16v(_mm_shufflehi_epi16(_mm_shufflelo_epi16(native(v), ODD_WORDS), ODD_WORDS));
#endif
}

// Each lane saturated to a signed word, in both its words.
[[gnu::always_inline]] inline i16v saturatedwords(i32v v) {
    const native packed = VELK_INTRINSIC(packs_epi32)(native(v), native(v));
    return i16v(VELK_INTRINSIC(unpacklo_epi16)(packed, packed));
}

// Each lane's value, which must fit a word, in both its words.
[[gnu::always_inline]] inline u16v bothwords(i32v v) { return u16v(v | v << 16); }

// ---- Channels ----

// Pixels with 16 bits for each channel. Splitting by even and odd bytes keeps every channel in its pixel's lane, which
// is cheaper than unpacking.
struct channels {
    u16v br, ga;
};

[[gnu::always_inline]] inline channels split(u32v pixels) { return {u16v(pixels) & 0xFF, u16v(pixels) >> 8}; }

// Every word must be below 256.
[[gnu::always_inline]] inline u32v join(channels c) { return u32v(c.br | c.ga << 8); }

// The pixels whose bytes are the high bytes of the words.
[[gnu::always_inline]] inline u32v joinhigh(channels c) { return u32v(c.br >> 8 | (c.ga & 0xFF00)); }

[[gnu::always_inline]] inline channels operator+(channels a, channels b) { return {a.br + b.br, a.ga + b.ga}; }
[[gnu::always_inline]] inline channels operator-(channels a, channels b) { return {a.br - b.br, a.ga - b.ga}; }
[[gnu::always_inline]] inline channels operator*(channels a, channels b) { return {a.br * b.br, a.ga * b.ga}; }
[[gnu::always_inline]] inline channels operator*(channels a, u16v b) { return {a.br * b, a.ga * b}; }
[[gnu::always_inline]] inline channels operator&(channels a, u16v mask) { return {a.br & mask, a.ga & mask}; }
[[gnu::always_inline]] inline channels operator>>(channels a, int count) { return {a.br >> count, a.ga >> count}; }
[[gnu::always_inline]] inline channels mulhigh(channels a, channels b) {
    return {mulhigh(a.br, b.br), mulhigh(a.ga, b.ga)};
}
[[gnu::always_inline]] inline channels mulhigh(channels a, u16v b) { return mulhigh(a, {b, b}); }

// Each pixel's alpha, in both words of its lane.
[[gnu::always_inline]] inline u16v alphawords(channels c) { return highwords(c.ga); }

// ---- Memory ----

// How many pixels of a vector lie inside the row: all of them, or the first `count`, which is at least 1 and may be
// more than there are. Loads and stores touch no byte beyond those; what a load gives in the other lanes is 0.
struct whole {};
struct part {
    explicit part(i32 count) : count(count) {}
    i32 count;
};

[[gnu::always_inline]] inline u32v load(const u32* from, whole /*extent*/) {
    u32v v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void store(u32* to, u32v v, whole /*extent*/) { std::memcpy(to, &v, sizeof v); }

[[gnu::always_inline]] inline i32v inside(whole /*extent*/) { return ~i32v{}; }
[[gnu::always_inline]] inline i32v inside(part extent) { return i32v(splat(extent.count)) > LANE_INDEX; }

// For lanes that were just computed: reading them back from memory is cheaper than extracting them.
[[gnu::always_inline]] inline const u32v& inmemory(u32v& v) {
    asm("" : "+m"(v));
    return v;
}

// Bytes, one in each lane.
[[gnu::always_inline]] inline u32v widenbytes(u64 bytes) {
    const __m128i packed = _mm_set_epi64x(0, i64(bytes));
#ifdef __AVX2__
    return u32v(_mm256_cvtepu8_epi32(packed));
#else
    return u32v(_mm_unpacklo_epi16(_mm_unpacklo_epi8(packed, __m128i{}), __m128i{}));
#endif
}

template <int COUNT>
[[gnu::always_inline]] inline u64 readbytes(const u8* from) {
    u64 bytes = 0;
    std::memcpy(&bytes, from, COUNT);
    return bytes;
}

[[gnu::always_inline]] inline u32v load(const u8* from, whole /*extent*/) { return widenbytes(readbytes<LANES>(from)); }

// Each lane's value, which must fit a byte.
[[gnu::always_inline]] inline void store(u8* to, u32v v, whole /*extent*/) {
#ifdef __AVX2__
    const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(native(v)), _mm256_extracti128_si256(native(v), 1));
#else
    const __m128i words = _mm_packs_epi32(native(v), native(v));
#endif
    const __m128i bytes = _mm_packus_epi16(words, words);
    std::memcpy(to, &bytes, LANES);
}

// Two reads that overlap cover any count up to twice their size.
[[gnu::always_inline]] inline u32v load(const u8* from, part extent) {
    const i32 n = extent.count;
    if (n >= LANES) return load(from, whole{});
    if (n >= 4) return widenbytes(readbytes<4>(from) | readbytes<4>(from + n - 4) << 8 * (n - 4));
    return widenbytes(n == 1 ? from[0] : readbytes<2>(from) | readbytes<2>(from + n - 2) << 8 * (n - 2));
}

// table[index[lane]] in every lane.
template <class Indices>
[[gnu::always_inline]] inline u32v lookup(const u8* table, const Indices& index) {
    u64 bytes = 0;
    for (int lane = 0; lane < LANES; lane++) bytes |= u64(table[index[lane]]) << 8 * lane;
    return widenbytes(bytes);
}

#ifdef __AVX2__

// A masked load costs about what a plain one does on every processor that has it.
[[gnu::always_inline]] inline u32v load(const u32* from, part extent) {
    return u32v(_mm256_maskload_epi32(reinterpret_cast<const int*>(from), native(inside(extent))));
}

// A masked store does not: some processors take several times longer over it than over a load, a blend and a store.
// Two plain stores that overlap cover any count up to twice their size, and write the overlap twice with the same
// value.
[[gnu::always_inline]] inline void store(u32* to, u32v v, part extent) {
    const i32 n = extent.count;
    if (n >= LANES) return store(to, v, whole{});
    const __m128i first = _mm256_castsi256_si128(native(v));
    const auto last = [&](i32 size) __attribute__((always_inline)) {  // lanes n - size to n - 1, at the bottom
        return _mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(native(v), native(splat(n - size) + u32v(LANE_INDEX))));
    };
    if (n >= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 4), last(4));
    } else if (n >= 2) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), first);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + n - 2), last(2));
    } else {
        _mm_storeu_si32(to, first);
    }
}

// The indices should lie in memory, and have been there for a while: eight loads of
// them and eight broadcasts beat the gather instruction.
template <class Indices>
[[gnu::always_inline]] inline u32v lookup(const u32* table, const Indices& index) {
    const auto at = [&](int lane) __attribute__((always_inline)) { return _mm256_set1_epi32(int(table[index[lane]])); };
    const auto pair = [&](int lane) __attribute__((always_inline)) {
        return _mm256_blend_epi32(at(lane), at(lane + 1), 0b10101010);
    };
    const auto quad = [&](int lane) __attribute__((always_inline)) {
        return _mm256_blend_epi32(pair(lane), pair(lane + 2), 0b11001100);
    };
    return u32v(_mm256_blend_epi32(quad(0), quad(4), 0b11110000));
}

// table[index[lane]] for indices below LANES, in a table of at least that many.
template <class T>
[[gnu::always_inline]] inline u32v lookupnear(const T* table, u32v index) {
    return u32v(_mm256_permutevar8x32_epi32(native(load(table, whole{})), native(index)));
}

#else

[[gnu::always_inline]] inline u32v load(const u32* from, part extent) {
    switch (extent.count) {
        case 1: return u32v{from[0], 0, 0, 0};
        case 2: return u32v{from[0], from[1], 0, 0};
        case 3: return u32v{from[0], from[1], from[2], 0};
        default: return load(from, whole{});
    }
}

[[gnu::always_inline]] inline void store(u32* to, u32v v, part extent) {
    switch (extent.count) {
        case 1: to[0] = v[0]; break;
        case 2: std::memcpy(to, &v, 2 * sizeof(u32)); break;
        case 3: std::memcpy(to, &v, 3 * sizeof(u32)); break;
        default: store(to, v, whole{});
    }
}

template <class Indices>
[[gnu::always_inline]] inline u32v lookup(const u32* table, const Indices& index) {
    return u32v{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}

template <class T>
[[gnu::always_inline]] inline u32v lookupnear(const T* table, u32v index) {
    return lookup(table, inmemory(index));
}

#endif

// Stores only the lanes in which `skip` is 0, by way of a blend with `there`, the pixels that were loaded from `to`.
template <class Extent>
[[gnu::always_inline]] inline void storeunless(i32v skip, u32* to, u32v v, u32v there, Extent extent) {
    store(to, skip ? there : v, extent);
}

// Calls `step(first pixel, extent)` along a row of at least one pixel. The last step is always a part, so that rows of
// a few pixels, which are the most common, take no branch on their length.
// `PAIRED` takes two steps to a turn of the loop. That steadies a step of very few instructions, whose speed otherwise
// depends on where its code happens to lie, and slows a large one.
template <bool PAIRED = false, class Step>
[[gnu::always_inline]] inline void foreachvector(i32 count, Step step) {
    const i32 last = (count - 1) & -LANES;
    if constexpr (PAIRED) {
        i32 i = 0;
        for (; i + LANES < last; i += 2 * LANES) {
            step(i, whole{});
            step(i + LANES, whole{});
        }
        if (i < last) step(i, whole{});
    } else {
        for (i32 i = 0; i < last; i += LANES) step(i, whole{});
    }
    step(last, part(count - last));
}

// Asks for the cache line that lies some pixels on. That may be anywhere, since asking cannot fault.
[[gnu::always_inline]] inline void prefetch(const u32* pixels, std::uintptr_t ahead) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(pixels) + ahead * sizeof(u32)));
}

// Calls `step(pixels, x, y, extent)` all over an area that is not empty. A frame is larger than the nearer caches, and
// the processor does not foresee the step from row to row, so wide rows ask for what lies below them.
template <class Step>
[[gnu::always_inline]] inline void foreachvector(const surface& area, Step step) {
    constexpr i32 LINE = 16;                                                 // the pixels of a cache line
    const i32 width = area.width, height = area.height, pitch = area.pitch;  // copies, which no store can alias
    u32* const first = area.data;
    if (width <= LANES) {
#pragma GCC unroll 2
        for (i32 y = 0; y < height; y++) step(first + std::ptrdiff_t(y) * pitch, 0, y, part(width));
        return;
    }
    const i32 inlines = width & -LINE;
    const std::uintptr_t below = 2 * std::uintptr_t(pitch);
    for (i32 y = 0; y < height; y++) {
        u32* const row = first + std::ptrdiff_t(y) * pitch;
        for (i32 x = 0; x < inlines; x += LINE) {
            prefetch(row + x, below);
            for (i32 i = 0; i < LINE; i += LANES) step(row + x + i, x + i, y, whole{});
        }
        prefetch(row + width - 1, below);
        if (inlines == width) continue;
        foreachvector(width - inlines, [&](i32 i, auto extent) { step(row + inlines + i, inlines + i, y, extent); });
    }
}

}  // namespace velk::VELK_ISA
