// What the sprite draws must give, worked out one pixel and one byte at a time. It shares no code with them: where
// they clip a run, this asks of every pixel whether it is inside.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sprite/sprite.h"

namespace velk {

struct spriteclass {
    const char* name;
    int bits;
    bool tuned;
};

struct plainmask {
    std::vector<i32> starts, widths;
    i32 x = 0, y = 0;

    bool admits(i64 column, i64 row) const;
};

struct plainscreen {
    i32 width, height;
    rect clip;
    std::vector<u32> pixels;
};

// The draws take valid modes, and sizes for which no fixed-point value overflows.
struct plainsprite {
    spriteclass type;
    i32 width, height;
    std::vector<u32> values;  // words, or indices
    std::vector<u32> palette = {};
    trims trim = {};
    // The sprite is the target, and each draw, each tile of a tiled one too, reads the target as the draw finds it.
    bool istarget = false;

    void draw(plainscreen& to, i64 x, i64 y, const paint& how) const;
    void drawscaled(plainscreen& to, i32 x, i32 y, i32 w, i32 h, const paint& how) const;
    void drawtiled(plainscreen& to, i32 x, i32 y, i32 w, i32 h, const paint& how) const;
    void drawmasked(plainscreen& to, i32 x, i32 y, plainmask mask) const;
    // Returns the signs of the two steps along a row, such as "pz"; empty when the box is.
    std::string drawaffine(plainscreen& to, const parallelogram& corners, const paint& how,
                           const plainmask* mask = nullptr) const;

    i32 logicalwidth() const { return trim.left + width + trim.right; }
    i32 logicalheight() const { return trim.top + height + trim.bottom; }

private:
    struct texel {
        i64 column, row;
    };
    // Which texel a target pixel shows, if any; one outside the image counts as none.
    using mapping = std::function<std::optional<texel>(i32 x, i32 y)>;

    void cover(plainscreen& to, const rect& area, const paint& how, bool affine, const mapping& texelat) const;
    parallelogram storedcorners(const parallelogram& frame) const;
};

}  // namespace velk
