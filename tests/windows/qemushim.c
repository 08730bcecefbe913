// Preloaded into the 32-bit Wine when that runs under qemu-i386. It fills three gaps of qemu 7.2.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <ucontext.h>

// What Wine starts from here is 64-bit.
__attribute__((constructor)) static void keepfromchildren(void) { unsetenv("LD_PRELOAD"); }

// qemu takes MAP_FIXED_NOREPLACE as a hint, and Wine counts on it to fail.
void* mmap64(void* wanted, size_t size, int protection, int flags, int file, off64_t offset) {
    static __typeof__(mmap64)* next;
    if (!next) next = dlsym(RTLD_NEXT, "mmap64");
    void* const got = next(wanted, size, protection, flags, file, offset);
    if (got == MAP_FAILED || got == wanted || !(flags & MAP_FIXED_NOREPLACE)) return got;
    munmap(got, size);
    errno = EEXIST;
    return MAP_FAILED;
}

enum { DIVIDE_ERROR = 0, INVALID_OPCODE = 6, PROTECTION_FAULT = 13, PAGE_FAULT = 14 };

static void (*handlers[NSIG])(int, siginfo_t*, void*);

// qemu leaves out the trap number, by which Wine tells one fault from another, and does not clear the
// direction flag for a handler.
static void withtrapnumber(int signal, siginfo_t* info, void* context) {
    __asm__ volatile("cld");
    greg_t* const trap = &((ucontext_t*)context)->uc_mcontext.gregs[REG_TRAPNO];
    if (*trap == -1) {
        *trap = signal == SIGFPE             ? DIVIDE_ERROR
                : signal == SIGILL           ? INVALID_OPCODE
                : info->si_code == SI_KERNEL ? PROTECTION_FAULT
                                             : PAGE_FAULT;
    }
    handlers[signal](signal, info, context);
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* earlier) {
    __typeof__(sigaction)* const next = dlsym(RTLD_NEXT, "sigaction");
    const int fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    if (!fault || !action || !(action->sa_flags & SA_SIGINFO)) return next(signal, action, earlier);
    struct sigaction wrapped = *action;
    handlers[signal] = action->sa_sigaction;
    wrapped.sa_sigaction = withtrapnumber;
    return next(signal, &wrapped, earlier);
}
