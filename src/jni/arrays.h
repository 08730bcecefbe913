// Java's primitive arrays as spans, for the length of a scope. The elements of a non-const T are written back; a null
// array gives a span without an address.
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "platform/jvm.h"
#include "util/exceptions.h"

namespace velk {

// Memory for the copy of an array. All but large copies come off one stack, so that a steady frame allocates nothing;
// they must be given back newest first, as scopes do.
class copyroom {
public:
    explicit copyroom(std::size_t bytes);
    void giveback() const;

    std::byte* data() const { return first; }

private:
    std::size_t usedbefore;
    bool onheap;
    std::byte* first;
};

// A copy of the elements, or of no more than are wanted. Safe to keep across allocations, callbacks and JNI calls.
template <class T>
class javaarray final : faultcleanup {
public:
    javaarray(const jvm& java, jarray array, i64 wanted = INT32_MAX)
        : faultcleanup(java.guard),
          java(java),
          array(array),
          length(array ? jsize(std::clamp<i64>(wanted, 0, java->GetArrayLength(array))) : 0),
          room(length * sizeof(T)) {
        if (length > 0) read(room.data());
    }
    ~javaarray() { release(); }

    std::span<T> items() const { return {array ? reinterpret_cast<T*>(room.data()) : nullptr, std::size_t(length)}; }
    operator std::span<T>() const { return items(); }

private:
    void read(void* to) const {
        if constexpr (std::is_floating_point_v<T>) {
            java->GetFloatArrayRegion(jfloatArray(array), 0, length, static_cast<jfloat*>(to));
        } else if constexpr (sizeof(T) == sizeof(jint)) {
            java->GetIntArrayRegion(jintArray(array), 0, length, static_cast<jint*>(to));
        } else if constexpr (sizeof(T) == sizeof(jshort)) {
            java->GetShortArrayRegion(jshortArray(array), 0, length, static_cast<jshort*>(to));
        } else {
            java->GetByteArrayRegion(jbyteArray(array), 0, length, static_cast<jbyte*>(to));
        }
    }

    // JNI forbids this while an exception is pending, so one that a callback has thrown waits aside.
    void writeback() const {
        static_assert(std::is_integral_v<T> && sizeof(T) == sizeof(jint), "only ints go back to Java");
        const localref<jthrowable> pending(java, java->ExceptionCheck() ? java->ExceptionOccurred() : nullptr);
        if (pending.get()) java->ExceptionClear();
        java->SetIntArrayRegion(jintArray(array), 0, length, reinterpret_cast<const jint*>(room.data()));
        if (pending.get()) java->Throw(pending.get());
    }

    void release() noexcept override {
        if constexpr (!std::is_const_v<T>) {
            if (length > 0) writeback();
        }
        room.giveback();
    }

    jvm java;
    jarray array;
    jsize length;
    copyroom room;
};

// The elements where they are. While they are pinned there must be no JNI call: no second array, no peer, no callback,
// and so no allocation from a pool.
template <class T>
class criticalarray final : faultcleanup {
public:
    criticalarray(const jvm& java, jarray array) : faultcleanup(java.guard), java(java), array(array) {
        if (!array) return;
        length = java->GetArrayLength(array);
        elements = java->GetPrimitiveArrayCritical(array, nullptr);
        if (!elements) thrownomemory();
    }
    ~criticalarray() { release(); }

    std::span<T> items() const { return {static_cast<T*>(elements), length}; }
    operator std::span<T>() const { return items(); }

private:
    void release() noexcept override {
        if (elements) java->ReleasePrimitiveArrayCritical(array, elements, std::is_const_v<T> ? JNI_ABORT : 0);
    }

    jvm java;
    jarray array;
    void* elements = nullptr;
    std::size_t length = 0;
};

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
