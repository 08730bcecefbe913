// The frame that every native method runs in: whatever goes wrong inside becomes a pending Java exception.
#pragma once

#include <type_traits>
#include <vector>

#include "platform/jvm.h"

namespace velk {

class frame : public jvm {
public:
    template <class Work>
    static void run(JNIEnv* env, Work& work) {
        faultguard guard;
        frame java(env, guard, &work);
        const u32 fault = guard.run(attempt<Work>, &java);
        if (fault != FAULT_NONE || java.holds > 0 || !deferred.empty()) java.finish(fault);
    }

    // A callback can call any native method while the call that made it is half done. A call that changes an object,
    // or that can call back while it uses one, therefore holds it: until this call ends, a nested call that wants to
    // hold it too raises IllegalStateException, and a nested finalizer only unbinds it.
    void hold(const void* object);
    static bool isheld(const void* object);

    // Whether some native method is waiting for a callback to return.
    static bool nested() { return callbackdepth > 0; }
    static inline int callbackdepth = 0;

    // Has `destroy(object)` run when the outermost call ends.
    static void defer(void (*destroy)(void*), void* object);

private:
    frame(JNIEnv* env, faultguard& guard, void* work) : jvm(env, &guard), work(work) {}

    template <class Work>
    static void attempt(void* self) noexcept {
        frame& java = *static_cast<frame*>(self);
        try {
            (*static_cast<Work*>(java.work))(java);
        } catch (...) {
            java.passexception();
        }
    }

    // Hands the exception that is being caught to Java.
    void passexception() const;
    void throwjava(const char* javaclass, const char* message) const;
    void finish(u32 fault) const;

    struct deferral {
        void (*destroy)(void*);
        void* object;
    };
    static std::vector<deferral>& deferred;

    void* work;
    std::size_t holds = 0;
};

// Runs `work(frame)` and returns its result, or zero with an exception pending.
template <class Work>
auto enter(JNIEnv* env, Work work) {
    using result = std::invoke_result_t<Work, frame&>;
    if constexpr (std::is_void_v<result>) {
        frame::run(env, work);
    } else {
        result value = {};
        enter(env, [&](frame& java) { value = work(java); });
        return value;
    }
}

// Java may declare a boolean argument as any integer type: only its low byte counts, and only 1 is true.
inline bool istrue(jboolean value) { return value == JNI_TRUE; }

}  // namespace velk
