/*
 * Builds and throws the failures; an argument's message joins name and fault: "offset out of
 * range".
 */
#include "util/exceptions.h"

namespace velk {

void thrownull() { throw NullPointerException(); }

void thrownomemory() { throw OutOfMemory("native(SIA)"); }

void throwargument(const char* name, const char* fault) {
    throw IllegalArgumentException(std::string(name) + ' ' + fault);
}

}  // namespace velk
