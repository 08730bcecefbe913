#pragma once

#include <optional>

#include "sprite/sprite.h"
#include "sprite/walks.h"

namespace velk {

// The map that draws a sprite into a parallelogram; none when nothing of it is inside the clip or it has no area.
std::optional<transformstate> setuptransform(const sprite& image, parallelogram corners, const rect& clip);

}  // namespace velk
