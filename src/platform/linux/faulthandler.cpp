// Takes the signals of faults inside the library, and passes every other one to the handler that was there before.
#include <ucontext.h>

#include <array>
#include <csignal>

#include "platform/faults.h"

namespace velk {
namespace {

constexpr std::array SIGNALS = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
// The x86-64 System V ABI lets a function keep data this far below its stack pointer without
// moving it.
constexpr greg_t RED_ZONE = 128;

// Indexed by signal number, and filled in before our handler takes over that signal.
std::array<struct sigaction, NSIG> earlier;

u32 arithmeticfault(int cause) {
    switch (cause) {
        case FPE_INTDIV: return FAULT_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF: return FAULT_INT_OVERFLOW;
        case FPE_FLTDIV: return FAULT_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF: return FAULT_FLT_OVERFLOW;
        case FPE_FLTUND: return FAULT_FLT_UNDERFLOW;
        case FPE_FLTRES: return FAULT_FLT_INEXACT_RESULT;
        case FPE_FLTSUB: return FAULT_ARRAY_BOUNDS_EXCEEDED;
        default: return FAULT_FLT_INVALID_OPERATION;
    }
}

u32 faultcode(int signal, int cause) {
    switch (signal) {
        case SIGBUS: return cause == BUS_ADRALN ? FAULT_DATATYPE_MISALIGNMENT : FAULT_IN_PAGE_ERROR;
        case SIGFPE: return arithmeticfault(cause);
        case SIGILL: return cause == ILL_PRVOPC ? FAULT_PRIV_INSTRUCTION : FAULT_ILLEGAL_INSTRUCTION;
        case SIGTRAP: return cause == TRAP_TRACE ? FAULT_SINGLE_STEP : FAULT_BREAKPOINT;
        default: return FAULT_ACCESS_VIOLATION;
    }
}

void passon(int signal, siginfo_t* info, void* context) {
    const struct sigaction& action = earlier[signal];
    // Neither of these is a function to call. The earlier action goes back in place and the signal
    // is raised anew, to be dealt with by the system.
    if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) {
        sigaction(signal, &action, nullptr);
        raise(signal);
    } else if (action.sa_flags & SA_SIGINFO) {
        action.sa_sigaction(signal, info, context);
    } else {
        action.sa_handler(signal);
    }
}

void onsignal(int signal, siginfo_t* info, void* context) {
    greg_t* const registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    // With a stack pointer of 0x1238 this is 0x11B8, and `land` starts with 0x11A8: rounded down
    // to 0x11B0, less 8.
    const greg_t stack = registers[REG_RSP] - RED_ZONE;
    // The kernel gives positive codes to the faults it reports; a signal sent by `kill` or `raise`
    // has 0 or less and is passed on.
    const bool byprocessor = info->si_code > 0;
    if (!byprocessor || !faultguard::claim(faultcode(signal, info->si_code), reinterpret_cast<void*>(stack))) {
        return passon(signal, info, context);
    }
    // As if the faulting code had called `land`: a 16-byte boundary less the return address.
    registers[REG_RSP] = (stack & -16) - 8;
    // Nothing jumps yet: the thread goes on in `land` once this handler returns and the kernel
    // loads the changed registers.
    registers[REG_RIP] = reinterpret_cast<greg_t>(&faultguard::land);
}

}  // namespace

void installfaulthandler() {
    for (const int signal : SIGNALS) {
        sigaction(signal, nullptr, &earlier[signal]);
        struct sigaction action = earlier[signal];  // the JVM's handler expects its own mask and flags
        action.sa_sigaction = onsignal;
        // With SA_RESETHAND the first signal would put the default action back, and later faults
        // would no longer come here.
        action.sa_flags = int((action.sa_flags | SA_SIGINFO) & ~SA_RESETHAND);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace velk
