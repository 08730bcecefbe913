// As much of a JVM as the host needs. A reference is its object.
#pragma once

#include <jni.h>

#include <string>

#include "platform/windows/win32.h"

namespace velk {

struct fakepeer : _jobject {
    jlong nativeid = 0;
};

struct fakecomponent : _jobject {
    HDC dc = nullptr;
    int locks = 0;  // of its drawing surface
};

JNIEnv* fakeenv();

// The pending exception as "class: message", or "nothing". Clears it.
std::string takeexception();

}  // namespace velk
