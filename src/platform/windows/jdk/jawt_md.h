// What a drawing surface's platformInfo points to on Windows, for a cross-build, whose JDK is another system's.
#pragma once

#include <jawt.h>

#include "platform/windows/win32.h"

struct JAWT_Win32DrawingSurfaceInfo {
    void* drawable;
    HDC hdc;
    void* palette;
};
