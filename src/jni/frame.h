// The frame that every native method runs in: whatever goes wrong inside becomes a pending Java exception.
#pragma once

#include <type_traits>

#include "platform/jvm.h"

namespace velk {

class frame : public jvm {
public:
    using body = void (*)(frame& java, void* context);
    static void run(JNIEnv* env, body work, void* context);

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
    frame(JNIEnv* env, faultguard& guard, body work, void* context) : jvm(env, &guard), work(work), context(context) {}

    static void attempt(void* self) noexcept;
    void throwjava(const char* javaclass, const char* message) const;
    void finish() const;

    body work;
    void* context;
    std::size_t holds = 0;
};

// Runs `work(frame)` and returns its result, or zero with an exception pending.
template <class Work>
auto enter(JNIEnv* env, Work work) {
    using result = std::invoke_result_t<Work, frame&>;
    if constexpr (std::is_void_v<result>) {
        frame::run(
            env, [](frame& java, void* context) { (*static_cast<Work*>(context))(java); }, &work);
    } else {
        result value = {};
        enter(env, [&](frame& java) { value = work(java); });
        return value;
    }
}

// Java may declare a boolean argument as any integer type: only its low byte counts, and only 1 is true.
inline bool istrue(jboolean value) { return value == JNI_TRUE; }

}  // namespace velk
