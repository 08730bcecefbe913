/*
 * Fills in a JNI function table by hand, so that native code can run without a JVM. The
 * environment and the machine lead to each other, long fields live in the fake peer, and a thrown
 * exception is kept as text until a test takes it.
 */
#include "support/fakejvm.h"

#include <utility>

namespace velk {
namespace {

// Empty means that none is pending. A thrown one always holds at least the ": " between class and
// message.
std::string pending;

// A class, a field and a method are each their name.
template <class Id>
Id named(const char* name) {
    // The id is the address of the caller's own characters, so it is valid only as long as they
    // are. `ThrowNew` reads the class name back from it.
    return reinterpret_cast<Id>(const_cast<char*>(name));
}

jlong& nativeid(jobject peer) { return static_cast<fakepeer*>(peer)->nativeid; }

JavaVM* fakemachine() {
    static JNIInvokeInterface_ table;
    static JavaVM machine = {&table};
    table.GetEnv = [](JavaVM*, void** out, jint) JNICALL -> jint { return *out = fakeenv(), JNI_OK; };
    return &machine;
}

JNINativeInterface_ functions() {
    // Entries not set below stay null, and calling one crashes.
    JNINativeInterface_ table = {};
    table.GetJavaVM = [](JNIEnv*, JavaVM** out) JNICALL -> jint { return *out = fakemachine(), JNI_OK; };
    table.NewWeakGlobalRef = table.NewLocalRef = [](JNIEnv*, jobject object) JNICALL { return object; };
    table.DeleteWeakGlobalRef = table.DeleteLocalRef = [](JNIEnv*, jobject) JNICALL {};

    table.FindClass = [](JNIEnv*, const char* name) JNICALL { return named<jclass>(name); };
    table.GetObjectClass = [](JNIEnv*, jobject) JNICALL { return named<jclass>("peer"); };
    table.IsInstanceOf = [](JNIEnv*, jobject, jclass) JNICALL -> jboolean { return JNI_FALSE; };
    table.GetMethodID = [](JNIEnv*, jclass, const char* name, const char*) JNICALL { return named<jmethodID>(name); };
    table.GetFieldID = [](JNIEnv*, jclass, const char* name, const char*) JNICALL { return named<jfieldID>(name); };
    // The field id is ignored: every long field of a peer is its `nativeid`.
    table.GetLongField = [](JNIEnv*, jobject peer, jfieldID) JNICALL { return nativeid(peer); };
    table.SetLongField = [](JNIEnv*, jobject peer, jfieldID, jlong value) JNICALL { nativeid(peer) = value; };

    table.ExceptionCheck = [](JNIEnv*) JNICALL -> jboolean { return !pending.empty(); };
    table.ThrowNew = [](JNIEnv*, jclass type, const char* message) JNICALL -> jint {
        pending = reinterpret_cast<const char*>(type) + std::string(": ") + message;
        return JNI_OK;
    };
    return table;
}

}  // namespace

JNIEnv* fakeenv() {
    // Static, since `env` keeps pointing at the table after this returns.
    static const JNINativeInterface_ table = functions();
    static JNIEnv env = {&table};
    return &env;
}

std::string takeexception() { return pending.empty() ? "nothing" : std::exchange(pending, ""); }

}  // namespace velk
