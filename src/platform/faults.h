// The last net: a processor fault inside the library ends the native method instead of the process.
//
// An exception cannot be thrown from a fault, which may strike in memcpy or in noexcept code. So the system's handler
// sends the thread to `faultguard::land`, which undoes what must be undone and jumps back to the guard. Destructors on
// the abandoned stack do not run, and what they owned on the heap is lost.
#pragma once

#include <atomic>

#include "platform/perthread.h"
#include "util/ring.h"
#include "util/types.h"

namespace velk {

// Fault codes are those of Windows on every platform.
enum : u32 {
    FAULT_NONE = 0,
    FAULT_DATATYPE_MISALIGNMENT = 0x80000002,
    FAULT_BREAKPOINT = 0x80000003,
    FAULT_SINGLE_STEP = 0x80000004,
    FAULT_ACCESS_VIOLATION = 0xC0000005,
    FAULT_IN_PAGE_ERROR = 0xC0000006,
    FAULT_ILLEGAL_INSTRUCTION = 0xC000001D,
    FAULT_ARRAY_BOUNDS_EXCEEDED = 0xC000008C,
    FAULT_FLT_DIVIDE_BY_ZERO = 0xC000008E,
    FAULT_FLT_INEXACT_RESULT = 0xC000008F,
    FAULT_FLT_INVALID_OPERATION = 0xC0000090,
    FAULT_FLT_OVERFLOW = 0xC0000091,
    FAULT_FLT_UNDERFLOW = 0xC0000093,
    FAULT_INT_DIVIDE_BY_ZERO = 0xC0000094,
    FAULT_INT_OVERFLOW = 0xC0000095,
    FAULT_PRIV_INSTRUCTION = 0xC0000096,
};

constexpr const char* UNNAMED_FAILURE = "System exception occured";

// Catches faults from now on, on every thread, and lets the calling thread report them by name.
void installfaulttranslator();

// The message for a fault on the calling thread.
const char* translatesystemexception(u32 code);

// Installs the system's handler; each platform has its own. Called once.
void installfaulthandler();

class faultcleanup;

class faultguard : immovable {
public:
    // Returns the code of the fault that ended `body`, or FAULT_NONE.
    u32 run(void (*body)(void* context) noexcept, void* context);

    // The calling thread's innermost guard, if it has one.
    static faultguard* current() { return innermost::get(); }

    // For the system's handler: whether a fault of the calling thread is ours. If so, the handler must resume the
    // thread in `land`, on the stack below `stackpointer`.
    static bool claim(u32 code, const void* stackpointer);
    [[noreturn]] static void land();

private:
    friend class disarmed;
    friend class faultcleanup;

    // Set while the library's own code runs. The JVM causes faults on purpose, and must get to see them.
    void arm(bool on) {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        armed = on;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }

    using innermost = perthread<faultguard*, faultguard>;

    bool armed = false;
    u32 fault = FAULT_NONE;
    const void* faultstack;
    void* jumppoint[5];
    ring<faultcleanup> cleanups;
};

// Leaves faults to the JVM for as long as it lives.
class disarmed : immovable {
public:
    explicit disarmed(faultguard* current) : guard(current && current->armed ? current : nullptr) {
        if (guard) guard->arm(false);
    }
    ~disarmed() {
        if (guard) guard->arm(true);
    }

private:
    faultguard* guard;
};

// A base for what must be given back even after a fault: arrays and locks of the JVM.
class faultcleanup : public ringnode {
public:
    virtual void release() noexcept = 0;

protected:
    explicit faultcleanup(faultguard* current) {
        if (current) current->cleanups.pushback(*this);
    }
    ~faultcleanup() = default;
};

// Runs an action when its scope is left in any way, a fault included.
template <class Action>
class finally final : faultcleanup {
public:
    explicit finally(Action action) : faultcleanup(faultguard::current()), action(action) {}
    ~finally() { release(); }

private:
    void release() noexcept override {
        leave();
        action();
    }

    Action action;
};

}  // namespace velk
