#pragma once

#include <functional>

#include "util/types.h"

namespace velk {

// How often `action` takes memory from the heap: in any way under the address sanitizer, and otherwise by `new`.
u32 heapallocations(const std::function<void()>& action);

}  // namespace velk
