// The one way into the JVM, which disarms the fault guard around every call, and the references that come back from it.
#pragma once

#include <jni.h>

#include "platform/faults.h"

namespace velk {

// Unwinds to the native-method frame when Java already has an exception pending, which nothing may replace.
struct pendingexception {};

class jvm {
public:
    explicit jvm(JNIEnv* env, faultguard* guard = faultguard::current()) : env(env), guard(guard) {}

    // For the calling thread, which must be inside a native method.
    static jvm of(JavaVM* machine) {
        const disarmed outside(faultguard::current());
        void* env = nullptr;
        machine->GetEnv(&env, JNI_VERSION_1_1);
        return jvm(static_cast<JNIEnv*>(env));
    }

    // `java->Function(...)` is a JNI call: the temporary keeps the guard disarmed to the end of the expression.
    struct passage {
        JNIEnv* operator->() const { return env; }
        JNIEnv* env;
        disarmed outside;
    };
    passage operator->() const { return {env, disarmed(guard)}; }

    // Calls a function of the JVM that is not in the JNI table.
    template <class Function, class... Arguments>
    auto call(Function function, Arguments... arguments) const {
        const disarmed outside(guard);
        return function(arguments...);
    }

    void checkexception() const {
        if ((*this)->ExceptionCheck()) throw pendingexception();
    }

    // For the JNI functions that return null exactly when they have raised an exception.
    template <class T>
    static T checked(T result) {
        if (!result) throw pendingexception();
        return result;
    }

    JNIEnv* const env;
    faultguard* const guard;
};

// Deletes a local reference with its scope, so that loops and callbacks leave none behind.
template <class T = jobject>
class localref : immovable {
public:
    localref(const jvm& java, jobject object) : java(java), object(static_cast<T>(object)) {}
    ~localref() {
        if (object) java->DeleteLocalRef(object);
    }

    T get() const { return object; }

private:
    jvm java;
    T object;
};

// A Java object that is remembered from call to call without being kept alive.
class weakref : immovable {
public:
    weakref(const jvm& java, jobject object) {
        java->GetJavaVM(&machine);
        if (object) weak = jvm::checked(java->NewWeakGlobalRef(object));
    }
    ~weakref() {
        if (weak) java()->DeleteWeakGlobalRef(weak);
    }

    jvm java() const { return jvm::of(machine); }

    // Null when the object was null or has been collected.
    localref<> promote(const jvm& java) const { return {java, weak ? java->NewLocalRef(weak) : nullptr}; }

private:
    JavaVM* machine = nullptr;
    jweak weak = nullptr;
};

}  // namespace velk
