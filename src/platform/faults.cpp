/*
 * Runs a function under a guard and turns a processor fault in it into a code, which a thread can
 * have named. `run` makes the guard the thread's innermost and arms it. When a fault strikes, the
 * system's handler calls `claim`; if that accepts, the thread resumes in `land`, which works off
 * the guard's cleanups and jumps back into `run`.
 */
#include "platform/faults.h"

#include <utility>

#include "util/memorymanager/memorymanager.h"

namespace velk {
namespace {

struct faultname {
    u32 code;
    const char* name;
};

constexpr faultname FAULT_NAMES[] = {
    {0x80000001, "EXCEPTION_GUARD_PAGE"},
    {FAULT_DATATYPE_MISALIGNMENT, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {FAULT_BREAKPOINT, "EXCEPTION_BREAKPOINT"},
    {FAULT_SINGLE_STEP, "EXCEPTION_SINGLE_STEP"},
    {FAULT_ACCESS_VIOLATION, "EXCEPTION_ACCESS_VIOLATION"},
    {FAULT_IN_PAGE_ERROR, "EXCEPTION_IN_PAGE_ERROR"},
    {0xC0000008, "EXCEPTION_INVALID_HANDLE"},
    {FAULT_ILLEGAL_INSTRUCTION, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {0xC0000026, "EXCEPTION_INVALID_DISPOSITION"},
    {FAULT_ARRAY_BOUNDS_EXCEEDED, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008D, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {FAULT_FLT_DIVIDE_BY_ZERO, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {FAULT_FLT_INEXACT_RESULT, "EXCEPTION_FLT_INEXACT_RESULT"},
    {FAULT_FLT_INVALID_OPERATION, "EXCEPTION_FLT_INVALID_OPERATION"},
    {FAULT_FLT_OVERFLOW, "EXCEPTION_FLT_OVERFLOW"},
    {0xC0000092, "EXCEPTION_FLT_STACK_CHECK"},
    {FAULT_FLT_UNDERFLOW, "EXCEPTION_FLT_UNDERFLOW"},
    {FAULT_INT_DIVIDE_BY_ZERO, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {FAULT_INT_OVERFLOW, "EXCEPTION_INT_OVERFLOW"},
    {FAULT_PRIV_INSTRUCTION, "EXCEPTION_PRIV_INSTRUCTION"},
    {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
};

using translating = perthread<bool, faultname>;

}  // namespace

void installfaulttranslator() {
    static bool installed = false;
    if (!std::exchange(installed, true)) installfaulthandler();
    translating::set(true);
}

const char* translatesystemexception(u32 code) {
    if (!translating::get()) return UNNAMED_FAILURE;
    for (const faultname& entry : FAULT_NAMES) {
        if (entry.code == code) return entry.name;
    }
    return "Unknown system exception";
}

// The compiler's own jump point is three stores: it leaves the registers to this function's prologue, and the signal
// mask to the handler's ordinary return.
u32 faultguard::run(void (*body)(void*) noexcept, void* context) {
    faultguard* const outer = current();
    innermost::set(this);
    // Gives 0 on the way in. The jump from `land` arrives here with 1 and skips the body; `claim`
    // has disarmed the guard by then, and the outer guard is put back on both paths.
    if (__builtin_setjmp(jumppoint) == 0) {
        arm(true);
        body(context);
        arm(false);
    }
    innermost::set(outer);
    return fault;
}

bool faultguard::claim(u32 code, const void* stackpointer) {
    faultguard* const guard = current();
    if (!guard || !guard->armed) return false;
    // Disarmed first, so that a fault during the cleanups is not claimed again and cannot send the
    // thread round `land` for ever.
    guard->arm(false);
    guard->fault = code;
    guard->faultstack = stackpointer;
    return true;
}

void faultguard::land() {
    faultguard& guard = *current();
    // Newest first, as destructors would run. A cleanup leaves the ring before its release, so the
    // loop moves on to the next.
    while (!guard.cleanups.empty()) {
        faultcleanup& newest = guard.cleanups.back();
        newest.leave();
        newest.release();
    }
    // The stack from the fault up to this guard is about to be abandoned, so the handles there are
    // found by address.
    memorymanager::releasehandlesbetween(guard.faultstack, &guard);
    __builtin_longjmp(guard.jumppoint, 1);
}

}  // namespace velk
