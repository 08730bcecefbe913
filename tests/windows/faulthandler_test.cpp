#include <gtest/gtest.h>

#include <cfenv>
#include <cstring>
#include <string>
#include <thread>

#include "platform/faults.h"
#include "platform/windows/win32.h"

namespace velk {
namespace {

// Volatile, so that the compiler can neither foresee a fault nor do without the call to memcpy.
i32* volatile nowhere = nullptr;
volatile std::size_t copysize = sizeof(i32);
volatile i32 zero = 0, sink = 0;

using action = void (*)();

std::string outcome(action body) {
    faultguard guard;
    const u32 fault = guard.run([](void* context) noexcept { (*static_cast<action*>(context))(); }, &body);
    return fault == FAULT_NONE ? "nothing" : translatesystemexception(fault);
}

TEST(faulthandler, namesafaultbyitscodeandcleansup) {
    const struct {
        action body;
        std::string message;
    } cases[] = {
        {[] { sink = *nowhere; }, "EXCEPTION_ACCESS_VIOLATION"},
        {[] { std::memcpy(nowhere, "text", copysize); }, "EXCEPTION_ACCESS_VIOLATION"},
        {[] { sink = sink / zero; }, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {[] { __builtin_trap(); }, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {[] { RaiseException(EXCEPTION_INVALID_HANDLE, 0, 0, nullptr); }, "EXCEPTION_INVALID_HANDLE"},
        {[] { RaiseException(0xE0001234, 0, 0, nullptr); }, "Unknown system exception"},
        // The system catches this one itself.
        {[] { sink = IsBadReadPtr(nowhere + 4, 1); }, "nothing"},
    };
    installfaulttranslator();
    static action current;
    static int cleanups;
    for (const auto& [body, message] : cases) {
        current = body;
        cleanups = 0;
        const action withcleanup = [] {
            const finally count([] { cleanups++; });
            current();
        };
        EXPECT_EQ(outcome(withcleanup), message);
        EXPECT_EQ(cleanups, 1) << message;
    }
}

TEST(faulthandler, leavestheprocessorasacallerexpectsit) {
    constexpr u32 DIRECTION_FLAG = 0x400, ALL_EMPTY = 0xFFFF;
    installfaulttranslator();
    EXPECT_EQ(outcome([] { asm volatile("fld1; std; decl %esp; ud2"); }), "EXCEPTION_ILLEGAL_INSTRUCTION");
    EXPECT_EQ(__builtin_ia32_readeflags_u32() & DIRECTION_FLAG, 0U);
    std::fenv_t x87;  // under qemu any fault empties it
    std::fegetenv(&x87);
    EXPECT_EQ(x87.__tag_word, ALL_EMPTY);
}

// Without a fault, which qemu 7.2 cannot deliver in a process that has had a second thread.
TEST(faulthandler, keepsthreadsapart) {
    installfaulttranslator();
    outcome([] {
        std::thread([] {
            EXPECT_EQ(faultguard::current(), nullptr);
            EXPECT_STREQ(translatesystemexception(FAULT_ACCESS_VIOLATION), UNNAMED_FAILURE);
        }).join();
        EXPECT_NE(faultguard::current(), nullptr);
    });
}

}  // namespace
}  // namespace velk
