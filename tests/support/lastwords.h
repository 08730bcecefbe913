// Checks that can be made only once the process has destroyed its static objects.
#pragma once

#include <functional>

namespace velk {

// Where the order of construction can be chosen, and so a check put behind every destructor.
#ifdef __ELF__
constexpr bool CHECKS_AFTER_STATICS = true;
#else
constexpr bool CHECKS_AFTER_STATICS = false;
#endif

// Exits. Once the static objects of ordinary priority have been destroyed, the process ends with 0 when `check` holds
// and with 1 when it does not.
[[noreturn]] void exitandcheck(std::function<bool()> check);

}  // namespace velk
