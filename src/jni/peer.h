// Every native object belongs to one Java object, its peer, which keeps the object's address in the field "nativeid".
// T is the native type of one peer class, and selects that class's cached field ID.
#pragma once

#include <memory>
#include <type_traits>

#include "jni/frame.h"
#include "util/exceptions.h"

namespace velk {

class memorypool;
class toolkit;

[[gnu::cold]] inline jfieldID findnativeid(const jvm& java, jobject peer) {
    const localref<jclass> type(java, java->GetObjectClass(peer));
    return jvm::checked(java->GetFieldID(type.get(), "nativeid", "J"));
}

template <class T>
jfieldID nativeidfield(const jvm& java, jobject peer) {
    static jfieldID field = nullptr;
    if (!field) field = findnativeid(java, peer);
    return field;
}

// Null for an unbound peer. A null peer raises NullPointerException.
template <class T>
inline T* getpeer(const jvm& java, jobject peer) {
    if (!peer) thrownull();
    jfieldID field = nativeidfield<T>(java, peer);
    return reinterpret_cast<T*>(std::intptr_t(java->GetLongField(peer, field)));
}

// Null for a null peer too.
template <class T>
T* optionalpeer(const jvm& java, jobject peer) {
    return peer ? getpeer<T>(java, peer) : nullptr;
}

// Raises NullPointerException for a null or unbound peer.
template <class T>
T& native(const jvm& java, jobject peer) {
    return required(getpeer<T>(java, peer));
}

// The same, held to the end of the call.
template <class T>
T& held(frame& java, jobject peer) {
    T& object = native<T>(java, peer);
    java.hold(&object);
    return object;
}

// Binds the object, or with null unbinds, and destroys what the peer had before.
template <class T>
void setpeer(const jvm& java, jobject peer, std::unique_ptr<T> object) {
    T* const old = getpeer<T>(java, peer);
    jfieldID field = nativeidfield<T>(java, peer);
    java->SetLongField(peer, field, reinterpret_cast<std::intptr_t>(object.release()));

    // A waiting call may reach toolkits and pools through the objects it holds.
    constexpr bool shared = std::is_same_v<T, toolkit> || std::is_same_v<T, memorypool>;
    if (old && frame::nested() && (shared || frame::isheld(old))) {
        frame::defer([](void* doomed) { delete static_cast<T*>(doomed); }, old);
    } else {
        delete old;
    }
}

template <class Work, class T>
auto invokework(const Work& work, T& object, frame& java) {
    if constexpr (std::is_invocable_v<Work, T&>) {
        return work(object);
    } else {
        return work(object, java);
    }
}

// ---- The shapes of a native method ----

// `make(frame)` returns the new object, which is bound only when it is complete.
template <class T, class Make>
void construct(JNIEnv* env, jobject self, Make make) {
    enter(env, [&](frame& java) { setpeer<T>(java, self, make(java)); });
}

// Runs `work(object)` or `work(object, frame)` on the receiver's native object.
template <class T, class Work>
auto method(JNIEnv* env, jobject self, Work work) {
    return enter(env, [self, work](frame& java) { return invokework(work, native<T>(java, self), java); });
}

// The same, with the object held.
template <class T, class Work>
auto heldmethod(JNIEnv* env, jobject self, Work work) {
    return method<T>(env, self, [work](T& object, frame& java) {
        java.hold(&object);
        return invokework(work, object, java);
    });
}

template <class T>
void finalize(JNIEnv* env, jobject self) {
    enter(env, [&](frame& java) { setpeer<T>(java, self, nullptr); });
}

}  // namespace velk
