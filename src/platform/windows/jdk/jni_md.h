// What jni.h asks of 32-bit Windows, for a cross-build, whose JDK is another system's.
#pragma once

#define JNIEXPORT __attribute__((dllexport))
#define JNIIMPORT __attribute__((dllimport))
#define JNICALL __attribute__((stdcall))

using jbyte = signed char;
using jint = long;  // not int: code that builds with this also builds with a Windows JDK
using jlong = long long;
