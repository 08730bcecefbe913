// Assertions guard what the library's own callers promise, never input from Java. They stay on in every build.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace velk {

[[noreturn, gnu::cold]] inline void assertionfailed(const char* expression, const char* file, int line) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression, file, line);
    std::abort();
}

}  // namespace velk

#define VELK_ASSERT(condition, text) ((condition) ? void() : velk::assertionfailed(text, __FILE__, __LINE__))
