/*
 * Asks the toolkit's Java object for things on behalf of native code. The constructor looks the
 * methods up once, and each request then goes through callback, which takes a strong reference,
 * makes the call and checks for an exception. While Java runs, the frame's callback depth is above
 * zero, so nested calls leave deferred destructions alone.
 */
#include "jni/javacallbacks.h"

#include "jni/frame.h"

namespace velk {

javacallbacks::javacallbacks(const jvm& java, jobject toolkit) : java_toolkit(java, toolkit) {
    const localref<jclass> type(java, jvm::checked(java->FindClass("w")));
    const auto find = [&](const char* name, const char* signature) {
        return jvm::checked(java->GetMethodID(type.get(), name, signature));
    };
    descmethod = find("X", "(S)Z");
    texelsmethod = find("m", "(S)Z");
    releasemethod = find("R", "()V");
    newpeermethod = find("qa", "()Ljava/lang/Object;");
}

// A toolkit whose Java object has been collected has nobody to ask: the answer is false or null.
template <class Result, class Call>
Result javacallbacks::callback(Call call) const {
    const jvm java = java_toolkit.java();
    const localref receiver = java_toolkit.promote(java);
    if (!receiver.get()) return {};
    frame::callbackdepth++;
    const Result result = call(java, receiver.get());
    // Comes before the exception check: if that throws, the count would otherwise stay raised and
    // deferred objects would never be destroyed.
    frame::callbackdepth--;
    java.checkexception();
    return result;
}

bool javacallbacks::request(jmethodID method, u16 id) const {
    return callback<bool>([&](const jvm& java, jobject receiver) {
        // Java has no unsigned short, so an id of 40000 arrives there as -25536.
        return istrue(java->CallBooleanMethod(receiver, method, jshort(id)));
    });
}

void javacallbacks::releaserequest() {
    callback<bool>([&](const jvm& java, jobject receiver) {
        java->CallVoidMethod(receiver, releasemethod);
        // The Java method returns nothing, but callback needs some result type; this value is
        // ignored.
        return true;
    });
}

jobject javacallbacks::newpeer() const {
    return callback<jobject>(
        [&](const jvm& java, jobject receiver) { return java->CallObjectMethod(receiver, newpeermethod); });
}

}  // namespace velk
