#pragma once

#include <jni.h>

#include "platform/windows/win32.h"

namespace velk {

struct fakecomponent : _jobject {
    HDC dc = nullptr;
    int locks = 0;  // of its drawing surface
};

}  // namespace velk
