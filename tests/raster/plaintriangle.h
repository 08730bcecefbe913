// The triangle routines as formulas, one pixel and one channel at a time. Shares no code with the rasterizer.
#pragma once

#include <span>
#include <string_view>

#include "raster/triangles.h"
#include "util/grid.h"

namespace velk {

// The words of a routine's name say what it does, and the plain model goes by them.
struct namedroutine {
    std::string_view name;
    triangleentry entry;

    bool has(std::string_view word) const { return name.find(word) != std::string_view::npos; }
};

std::span<const namedroutine> everyroutine();

// Draws into `clip` what the routine should. Rounded coordinates and their differences must fit 16 bits.
void plaintriangle(triangleentry entry, const rasterstate& rs, const surface& clip);

}  // namespace velk
