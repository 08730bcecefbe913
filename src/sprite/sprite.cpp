// What sets the sprite classes apart, and how their pixels get into them.
#include "sprite/sprite.h"

#include "util/colour.h"

namespace velk {
namespace {

using table = blittertable;

// clang-format off
//                                  rows             affine                 eager   masked  mask from  flat
//                                                                          scaled  busy    clip       maps
constexpr spriterules PLAIN_24 = {&table::plain24, &table::plain24,       true,   true,   true,      true};
constexpr spriterules PLAIN_32 = {&table::plain32, &table::plain32affine, false,  true,   true,      true};
constexpr spriterules PLAIN_8  = {&table::plain8,  &table::plain8affine,  true,   true,   false,     true};
constexpr spriterules TUNED_24 = {&table::tuned24, &table::tuned24,       false,  false,  true,      false};
constexpr spriterules TUNED_32 = {&table::tuned32, &table::tuned32,       false,  false,  true,      false};
constexpr spriterules TUNED_8  = {&table::tuned8,  &table::tuned8,        false,  true,   false,     false};
// clang-format on

// Opaque black becomes 1, so that it is not the colour key.
u32 keyedword(u32 argb) { return alphaof(argb) == 255 ? std::max(argb & RGB_MASK, 1U) : 0; }

}  // namespace

const spriterules& sprite_24::rules() const { return PLAIN_24; }
const spriterules& sprite_32::rules() const { return PLAIN_32; }
const spriterules& sprite_8::rules() const { return PLAIN_8; }
// The tuned classes inherit storage, constructors and pixel conversion from their plain parents,
// so these overrides are all that sets them apart.
const spriterules& asm_sprite_24::rules() const { return TUNED_24; }
const spriterules& asm_sprite_32::rules() const { return TUNED_32; }
const spriterules& asm_sprite_8::rules() const { return TUNED_8; }

// ---- Words ----

wordsprite::wordsprite(velk::toolkit& owner, memorymanager& pool, i32 width, i32 height)
    : sprite(owner, width, height), pixels(pool, width, height) {}

wordsprite::wordsprite(velk::toolkit& owner, memorymanager& pool, i32 x, i32 y, i32 width, i32 height)
    : wordsprite(owner, pool, width, height) {
    // The capture writes only where the region overlaps the target, so the rest has to be cleared
    // first. `row(height)` is the address just past the last row.
    std::fill(words().data, words().row(height), 0);
    captureregion(0, 0, width, height, x, y);
}

// `take` runs while the delegate's arguments are evaluated, so an array it rejects raises before
// any pixel storage is made.
wordsprite::wordsprite(velk::toolkit& owner, memorymanager& pool, const arrayrows<u32>& argb, i32 width, i32 height)
    : wordsprite(owner, pool, argb.take(width, height, "argb"), width, height) {}

wordsprite::wordsprite(velk::toolkit& owner, memorymanager& pool, const grid<const u32>& checked, i32 width, i32 height)
    : wordsprite(owner, pool, width, height) {
    paste(words(), checked, 0, 0);
}

wordsprite::wordsprite(velk::toolkit& owner, const textureentry& texture)
    : sprite(owner, TEXTURE_SIZE, TEXTURE_SIZE), pixels(texture.texels, TEXTURE_SIZE, TEXTURE_SIZE) {}

// Other methods reach the pixels through here, so that a sprite whose storage is gone raises
// instead of handing out a null pointer.
surface wordsprite::words() const {
    const surface all = pixels.pixels();
    if (!all.data) thrownull();
    return all;
}

void wordsprite::becometarget(velk::toolkit& of) {
    // Called only for its check, which must come before the toolkit is given the image.
    words();
    of.settarget(&pixels);
}

void wordsprite::copyin(i32 x, i32 y, i32 w, i32 h, const arrayrows<u32>& from) {
    paste(words(), from.take(w, h, "pixels"), x, y);
}

void wordsprite::captureregion(i32 dx, i32 dy, i32 w, i32 h, i32 sx, i32 sy) {
    const surface target = toolkit->pixels();
    const rect region = target.bounds().cut(sx, sy, w, h);
    // Whatever the clipping cut off at the left or top moves the destination by as much. With `sx`
    // of -3 and `dx` of 10 the region starts at 0, and its first column lands at 10 + 0 + 3 = 13.
    // The sums are 64 bits wide so that extreme positions cannot overflow.
    paste(words(), target.part(region), i64(dx) + region.left - sx, i64(dy) + region.top - sy);
}

sprite_24::sprite_24(velk::toolkit& owner, memorymanager& pool, const arrayrows<u32>& argb, i32 width, i32 height)
    : wordsprite(owner, pool, argb, width, height) {
    // Converts in place after the delegate has copied the words: 0xFF123456 becomes 0x00123456,
    // 0xFF000000 becomes 1 and 0x80123456 becomes 0. Later copies and captures do not pass through
    // this, so a 0 they bring in is transparent.
    std::transform(words().data, words().row(height), words().data, keyedword);
}

void sprite_32::capturealpha(i32 x, i32 y, i32 channel) {
    constexpr i32 ANY_BITS = 3;
    // The target is laid over the sprite at (-x, -y), so that sprite pixel (0, 0) takes its alpha
    // from target pixel (x, y). Widening before the negation keeps the lowest 32-bit value from
    // overflowing.
    overlay(words(), toolkit->pixels(), -i64(x), -i64(y), [channel](const surface& own, const surface& target) {
        // An unknown channel changes nothing, but as `words()` has already run by now, a sprite
        // without storage raises even then.
        if (channel < 0 || channel > ANY_BITS) return;
        for (i32 row = 0; row < own.height; row++) {
            std::transform(
                own.row(row), own.row(row) + own.width, target.row(row), own.row(row), [channel](u32 pixel, u32 from) {
                    // Channels 0, 1 and 2 shift by 16, 8 and 0, which brings red, green or blue to
                    // the low byte. Channel 3 has to be picked out first, as its shift would be
                    // -8, which is undefined.
                    return withalpha(pixel, channel == ANY_BITS ? (from ? 0xFF : 0) : from >> (16 - 8 * channel));
                });
        }
    });
}

// ---- Indices ----

sprite_8::sprite_8(velk::toolkit& owner, memorymanager& pool, std::span<const u32> colours, const arrayrows<u8>& bytes,
                   i32 width, i32 height)
    : sprite(owner, width, height) {
    // The size and the caller's array are dealt with before anything is taken from the pool.
    const u64 count = pixelcount(width, height);
    const grid<const u8> from = bytes.take(width, height, "indices");
    palette = indexpalette(pool, colours);
    indices = pool.allocate<u8>(count);
    paste(grid<u8>{indices.data(), width, height, width}, from, 0, 0);
    // This scans the stored indices for the largest, so it has to follow the paste.
    palette.cover(indices.items());
}

picture sprite_8::image() const {
    if (indices.isorphan()) thrownull();
    // The picture holds bare pointers into both arrays, and `palette.data()` gives the padded copy
    // if an index needed one.
    return picture::of(grid<u8>{indices.data(), width, height, width}, palette.data());
}

}  // namespace velk
