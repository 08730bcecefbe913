// Java's primitive arrays as spans, for the length of a scope. The elements of a non-const T are written back; a null
// array gives a span without an address.
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "platform/jvm.h"
#include "util/exceptions.h"

namespace velk {

// A copy of the elements. Safe to keep across allocations, callbacks and other JNI calls.
struct copied {
    template <class T>
    static void* acquire(const jvm& java, jarray array) {
        if constexpr (std::is_floating_point_v<T>) return java->GetFloatArrayElements(jfloatArray(array), nullptr);
        if constexpr (sizeof(T) == sizeof(jint)) return java->GetIntArrayElements(jintArray(array), nullptr);
        if constexpr (sizeof(T) == sizeof(jshort)) return java->GetShortArrayElements(jshortArray(array), nullptr);
        return java->GetByteArrayElements(jbyteArray(array), nullptr);
    }

    template <class T>
    static void release(const jvm& java, jarray array, void* elements, jint mode) {
        if constexpr (std::is_floating_point_v<T>) {
            java->ReleaseFloatArrayElements(jfloatArray(array), static_cast<jfloat*>(elements), mode);
        } else if constexpr (sizeof(T) == sizeof(jint)) {
            java->ReleaseIntArrayElements(jintArray(array), static_cast<jint*>(elements), mode);
        } else if constexpr (sizeof(T) == sizeof(jshort)) {
            java->ReleaseShortArrayElements(jshortArray(array), static_cast<jshort*>(elements), mode);
        } else {
            java->ReleaseByteArrayElements(jbyteArray(array), static_cast<jbyte*>(elements), mode);
        }
    }
};

// The elements where they are. While they are pinned there must be no JNI call: no second array, no peer, no callback,
// and so no allocation from a pool.
struct pinned {
    template <class T>
    static void* acquire(const jvm& java, jarray array) {
        return java->GetPrimitiveArrayCritical(array, nullptr);
    }

    template <class T>
    static void release(const jvm& java, jarray array, void* elements, jint mode) {
        java->ReleasePrimitiveArrayCritical(array, elements, mode);
    }
};

template <class T, class Access>
class arrayholder final : faultcleanup {
public:
    arrayholder(const jvm& java, jarray array) : faultcleanup(java.guard), java(java), array(array) {
        if (!array) return;
        length = java->GetArrayLength(array);
        elements = Access::template acquire<T>(java, array);
        if (!elements) throw OutOfMemory("native(SIA)");
    }
    ~arrayholder() { release(); }

    std::span<T> items() const { return {static_cast<T*>(elements), length}; }
    operator std::span<T>() const { return items(); }

private:
    void release() noexcept override {
        if (elements) Access::template release<T>(java, array, elements, std::is_const_v<T> ? JNI_ABORT : 0);
    }

    jvm java;
    jarray array;
    void* elements = nullptr;
    std::size_t length = 0;
};

template <class T>
using javaarray = arrayholder<T, copied>;

template <class T>
using criticalarray = arrayholder<T, pinned>;

// The length of an array of arrays or of peers, which must not be null.
inline i32 rowcount(const jvm& java, jobjectArray rows) {
    if (!rows) thrownull();
    return java->GetArrayLength(rows);
}

// Refuses an array of arrays that does not start with `count` rows of at least `length` elements.
inline void requirerows(const jvm& java, jobjectArray rows, i64 count, i64 length, const char* name) {
    if (rowcount(java, rows) < count) throwargument(name, "too short");
    for (i32 i = 0; i < count; i++) {
        const localref<jarray> row(java, java->GetObjectArrayElement(rows, i));
        if (!row.get() || java->GetArrayLength(row.get()) < length) throwargument(name, "row missing or too short");
    }
}

// A copy of one row of an array of arrays.
template <class T>
class javarow {
public:
    javarow(const jvm& java, jobjectArray rows, i32 index)
        : row(java, java->GetObjectArrayElement(rows, index)), elements(java, row.get()) {}

    operator std::span<T>() const { return elements; }

private:
    localref<jarray> row;
    javaarray<T> elements;
};

// Writes the first elements of a caller's result array.
inline void writeints(const jvm& java, jintArray array, std::initializer_list<i32> values, const char* name) {
    const criticalarray<i32> out(java, array);
    requirelength(out.items(), i64(values.size()), name);
    std::ranges::copy(values, out.items().begin());
}

inline jintArray newints(const jvm& java, std::initializer_list<i32> values) {
    jintArray array = jvm::checked(java->NewIntArray(jsize(values.size())));
    writeints(java, array, values, "result");
    return array;
}

}  // namespace velk
