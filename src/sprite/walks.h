// The three ways in which a picture is laid over the target: row by row, stretched, and under an affine map.
// A walk does all the clipping to the picture and to a mask; the blitter it is given does all the arithmetic.
#pragma once

#include "sprite/blitters.h"
#include "toolkit/spanmask.h"

namespace velk {

// Where the visible part of a stretched picture lies along one axis.
struct stretch {
    // Lays a frame of `before` + `size` + `after` source pixels over `length` target pixels from `position`, and clips
    // the result from `low` to before `high`. A frame of 32,768 pixels or more does not fit 16.16, and gives nothing.
    static stretch of(i32 position, i32 length, i32 before, i32 size, i32 after, i32 low, i32 high);

    i32 start = 0, count = 0;  // in target pixels
    u32 first = 0, step = 0;   // in source pixels, 16.16
};

// An affine map from a box of the target back into a picture, in 20.12. Rows start where these sums wrap to.
struct transformstate {
    static constexpr int FRACTION_BITS = 12;

    i64 left, top;  // the target pixel that takes (u, v)
    rect box;       // inside the clip
    i32 u, v;
    i32 du_dx, dv_dx, du_dy, dv_dy;
};

struct walk {
    // `area` is what is visible of the picture when its first pixel is at (x, y).
    void blit(const rect& area, i64 x, i64 y) const {
        loop({target.part(area), source.at(i32(area.left - x), i32(area.top - y)), source.pitch, source.palette,
              colour});
    }
    void blitmasked(const rect& area, i64 x, i64 y, const placedmask& mask) const;
    void blitscaled(const stretch& across, const stretch& down) const;
    void transformspan(const transformstate& map, const placedmask* mask) const;

    surface target;
    picture source;
    blitter loop;
    u32 colour;
};

}  // namespace velk
