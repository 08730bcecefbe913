// The library's failures. Each is named after the Java exception that the native-method frame raises for it.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "util/types.h"

namespace velk {

class Exception {
public:
    std::string message;
    const char* javaclass;

protected:
    Exception(const char* javaclass, std::string message) : message(std::move(message)), javaclass(javaclass) {}
};

struct RuntimeException : Exception {
    explicit RuntimeException(std::string text) : Exception("java/lang/RuntimeException", std::move(text)) {}
};

struct NullPointerException : Exception {
    NullPointerException() : Exception("java/lang/NullPointerException", "") {}
};

struct OutOfMemory : Exception {
    explicit OutOfMemory(std::string text) : Exception("java/lang/OutOfMemoryError", std::move(text)) {}
};

struct IllegalArgumentException : Exception {
    explicit IllegalArgumentException(std::string text = "")
        : Exception("java/lang/IllegalArgumentException", std::move(text)) {}
};

struct IllegalStateException : Exception {
    explicit IllegalStateException(std::string text = "")
        : Exception("java/lang/IllegalStateException", std::move(text)) {}
};

// Out of line, so that the checks below cost their callers a compare and a jump.
[[noreturn]] void thrownull();
[[noreturn]] void thrownomemory();  // outside the pools, which have messages of their own
[[noreturn]] void throwargument(const char* name, const char* fault);

template <class T>
T& required(T* object) {
    if (!object) thrownull();
    return *object;
}

// A null Java array arrives as a span without an address.
template <class T>
constexpr bool given(std::span<T> array) {
    return array.data() != nullptr;
}

// Refuses an array of which `count` elements cannot be read. One that is never read may be null.
template <class T>
void requirelength(std::span<T> array, i64 count, const char* name) {
    if (count <= i64(array.size())) return;
    if (!given(array)) thrownull();
    throwargument(name, "too short");
}

// The same for an array that may be left out.
template <class T>
void requireoptional(std::span<T> array, i64 count, const char* name) {
    if (given(array)) requirelength(array, count, name);
}

inline void requiresize(i32 size, const char* name) {
    if (size < 0) throwargument(name, "negative");
}

inline void requireindex(i64 index, i64 count, const char* name) {
    if (index < 0 || index >= count) throwargument(name, "out of range");
}

}  // namespace velk
