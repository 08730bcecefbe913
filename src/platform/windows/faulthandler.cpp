// Sees every exception of the process before any frame does, takes the faults inside the library, and leaves the rest.
#include <functional>

#include "platform/faults.h"
#include "platform/windows/win32.h"

namespace velk {
namespace {

// The fault may have left the stack at any alignment, a copy running backward, and values on the x87 stack.
[[noreturn, gnu::force_align_arg_pointer]] void landing() {
    asm volatile("cld; fnclex; emms");
    faultguard::land();
}

// System code that the library has called may expect an exception, and then has a handler on the stack below the guard.
// A jump past that handler would also leave it in the thread's chain.
bool handledbelow(const faultguard* guard) {
    const void* newest;
    asm volatile("movl %%fs:0, %0" : "=r"(newest));
    return std::less<const void*>()(newest, guard);
}

LONG CALLBACK onexception(EXCEPTION_POINTERS* exception) {
    CONTEXT& registers = *exception->ContextRecord;
    const DWORD lasterror = GetLastError();  // reading a thread's slot clears it
    const bool ours =
        !handledbelow(faultguard::current()) &&
        faultguard::claim(exception->ExceptionRecord->ExceptionCode, reinterpret_cast<void*>(registers.Esp));
    SetLastError(lasterror);
    if (!ours) return EXCEPTION_CONTINUE_SEARCH;
    registers.Esp -= sizeof(void*);  // as if the faulting code had made a call
    registers.Eip = reinterpret_cast<DWORD>(&landing);
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void installfaulthandler() {
    // The handler stays installed, so the library must stay loaded.
    HMODULE library = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const char*>(&onexception), &library);
    constexpr ULONG FIRST = 1;
    AddVectoredExceptionHandler(FIRST, onexception);
}

}  // namespace velk
