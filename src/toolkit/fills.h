// The loops that put one colour on pixels that are already clipped.
#pragma once

#include <array>
#include <span>

#include "toolkit/blendmode.h"
#include "util/grid.h"

namespace velk {

struct filler {
    // The area holds at least one pixel.
    void (*area)(const surface& area, u32 colour);
    void (*points)(std::span<u32* const> pixels, u32 colour);
};

using filltable = std::array<filler, BLEND_MODES>;

namespace sse2 {
extern const filltable fillers;
}
namespace avx2 {
extern const filltable fillers;
}

}  // namespace velk
