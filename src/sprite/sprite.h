// Images that are drawn in 2D: three pixel formats, each as a plain class and as a hand-tuned one (`asm_`).
//
// All six share the draws of `sprite`. They differ in their pixel operations, and in a few habits that callers can see
// and rely on, which `spriterules` lists.
#pragma once

#include <span>

#include "sprite/blitters.h"
#include "sprite/indexpalette.h"
#include "toolkit/spanmask.h"
#include "toolkit/toolkit.h"

namespace velk {

// Where the top-left, top-right and bottom-left corners of a sprite's logical frame go.
struct parallelogram {
    float x0, y0, x1, y1, x2, y2;
};

// The transparent margins of the logical frame around the stored image.
struct trims {
    i32 left = 0, top = 0, right = 0, bottom = 0;
};

struct spriterules {
    operationfamily rows, affine;
    bool eagerscaled;       // a scaled draw checks the busy flag, and checks its modes even when nothing is visible
    bool maskedchecksbusy;  // as every plain, tiled and affine draw does
    bool maskfromclip;      // `drawmasked` counts the mask's x from the clip's left edge
    bool drawsflatmaps;     // an affine map that moves less than 1/4096 texel a pixel still draws
};

class sprite {
public:
    virtual ~sprite() = default;

    // Positions are those of the logical frame, in target pixels.
    void draw(i64 x, i64 y, const paint& how) const;
    void drawscaled(i32 x, i32 y, i32 w, i32 h, const paint& how) const;
    void drawtiled(i32 x, i32 y, i32 w, i32 h, const paint& how) const;
    void drawmasked(i32 x, i32 y, const spanmask& mask, i32 mx, i32 my) const;
    // Invalid modes draw nothing here, where the draws above raise IllegalArgumentException.
    void drawaffine(const parallelogram& corners, const paint& how) const;
    void drawaffinemasked(const parallelogram& corners, const spanmask& mask, i32 mx, i32 my) const;

    i64 logicalwidth() const { return i64(trim.left) + width + trim.right; }
    i64 logicalheight() const { return i64(trim.top) + height + trim.bottom; }

    const i32 width, height;
    trims trim;

protected:
    sprite(velk::toolkit& owner, i32 width, i32 height) : width(width), height(height), toolkit(owner) {}

    virtual const spriterules& rules() const = 0;
    // Raises NullPointerException when the pool is gone.
    virtual picture image() const = 0;

    link<velk::toolkit> toolkit;

private:
    velk::toolkit& idletoolkit() const;
    void drawtransformed(const velk::toolkit& tk, const parallelogram& corners, const paint& how,
                         const placedmask* mask) const;
};

// The rows of a caller's array.
template <class T>
struct arrayrows {
    std::span<const T> array;
    i32 offset, scanline;

    grid<const T> take(i32 width, i32 height, const char* name) const {
        return gridof(array, offset, scanline, width, height, name);
    }
};

// A sprite with a word for each pixel. It can be a toolkit's target.
class wordsprite : public sprite {
public:
    // Blank: not cleared.
    wordsprite(velk::toolkit& owner, memorymanager& pool, i32 width, i32 height);
    // From the toolkit's target; what lies outside that is 0.
    wordsprite(velk::toolkit& owner, memorymanager& pool, i32 x, i32 y, i32 width, i32 height);
    wordsprite(velk::toolkit& owner, memorymanager& pool, const arrayrows<u32>& argb, i32 width, i32 height);
    // Over the texels of a texture, which stay the cache's.
    wordsprite(velk::toolkit& owner, const textureentry& texture);

    // These take the words as they are, and skip what lies outside the sprite or the target.
    void copyin(i32 x, i32 y, i32 w, i32 h, const arrayrows<u32>& from);
    void captureregion(i32 dx, i32 dy, i32 w, i32 h, i32 sx, i32 sy);

    void becometarget(velk::toolkit& of);

protected:
    picture image() const override { return picture::of(words()); }
    surface words() const;

private:
    wordsprite(velk::toolkit& owner, memorymanager& pool, const grid<const u32>& checked, i32 width, i32 height);

    targetimage pixels;
};

// 0x00RRGGBB, with the word 0 transparent.
class sprite_24 : public wordsprite {
public:
    using wordsprite::wordsprite;
    // Pixels that are not fully opaque become transparent.
    sprite_24(velk::toolkit& owner, memorymanager& pool, const arrayrows<u32>& argb, i32 width, i32 height);

protected:
    const spriterules& rules() const override;
};

// 0xAARRGGBB, with alpha not premultiplied.
class sprite_32 : public wordsprite {
public:
    using wordsprite::wordsprite;

    // Takes alpha from the target's red, green or blue (channel 0 to 2), or from whether its pixel is not 0 (3).
    void capturealpha(i32 x, i32 y, i32 channel);

protected:
    const spriterules& rules() const override;
};

// Indices into a palette, with the index 0 transparent.
class sprite_8 : public sprite {
public:
    sprite_8(velk::toolkit& owner, memorymanager& pool, std::span<const u32> colours, const arrayrows<u8>& bytes,
             i32 width, i32 height);

protected:
    const spriterules& rules() const override;
    picture image() const override;

private:
    indexpalette palette;
    allocatedarray<u8> indices;
};

class asm_sprite_24 final : public sprite_24 {
    using sprite_24::sprite_24;
    const spriterules& rules() const override;
};

class asm_sprite_32 final : public sprite_32 {
    using sprite_32::sprite_32;
    const spriterules& rules() const override;
};

class asm_sprite_8 final : public sprite_8 {
    using sprite_8::sprite_8;
    const spriterules& rules() const override;
};

}  // namespace velk
