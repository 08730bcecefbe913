// As much of a JVM as the native tests need. A reference is its object, and none is an AWT component.
#pragma once

#include <jni.h>

#include <string>

namespace velk {

struct fakepeer : _jobject {
    jlong nativeid = 0;
};

JNIEnv* fakeenv();

// The pending exception as "class: message", or "nothing". Clears it.
std::string takeexception();

}  // namespace velk
