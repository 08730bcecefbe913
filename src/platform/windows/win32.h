// windows.h, without the macros that take ordinary names away.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#undef near
#undef far

// These stood for those two, and system headers that come later use them.
#undef NEAR
#undef FAR
#define NEAR
#define FAR
