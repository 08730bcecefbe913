#pragma once

#include <jawt.h>

#include "util/grid.h"

namespace velk {

// All that presenting needs of the platform. Its libraries are looked up at the first flip, so that velk loads, and
// draws off screen, where there is no display.
struct windowsystem {
    // JAWT_GetAWT; false too when there is no JAWT.
    bool (*getawt)(JNIEnv* env, JAWT* awt);
    // Copies an area of the frame, not empty and inside it, to the same place of a locked drawing surface.
    bool (*showpixels)(void* platforminfo, const surface& frame, const rect& area);
};

extern const windowsystem nativewindowsystem;

}  // namespace velk
