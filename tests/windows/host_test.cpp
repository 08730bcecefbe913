// velk.dll as a 32-bit JVM meets it: loaded at run time, its methods found by name and called on a misaligned stack.
#include <gmock/gmock.h>

#include <bit>
#include <span>
#include <vector>

#include "support/fakejvm.h"
#include "util/grid.h"
#include "windows/fakecomponent.h"

namespace velk {
namespace {

constexpr i32 WIDTH = 37, HEIGHT = 20;
constexpr u32 UNTOUCHED = 0x123456;
constexpr i32 OPAQUE_MODE = 0, ADDITIVE_MODE = 2;
const std::string ACCESS_VIOLATION = "java/lang/RuntimeException: EXCEPTION_ACCESS_VIOLATION";

// Pushes the words and calls, as a JVM does: with the stack `skew` bytes off a 32-byte boundary, and counting on the
// callee to pop them. Returns EDX:EAX, and traps when the stack does not come back as it was.
[[gnu::naked, gnu::noipa]] u64 stdcall(FARPROC /*function*/, const u32* /*words*/, u32 /*count*/, u32 /*skew*/) {
    asm(R"(
        push %ebp; mov %esp, %ebp; push %ebx
        and $-32, %esp; sub 20(%ebp), %esp; mov %esp, %ebx
        mov 12(%ebp), %edx; mov 16(%ebp), %ecx
    1:  push -4(%edx, %ecx, 4); loop 1b
        call *8(%ebp)
        cmp %esp, %ebx; je 2f; ud2
    2:  mov -4(%ebp), %ebx; leave; ret
    )");
}

class dll : public testing::TestWithParam<u32> {
protected:
    dll() {
        const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), WIDTH, -HEIGHT, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        void* bits = nullptr;
        window.dc = CreateCompatibleDC(nullptr);
        SelectObject(window.dc, CreateDIBSection(window.dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        screen = {static_cast<u32*>(bits), WIDTH * HEIGHT};

        call("w_W", &toolkit, nullptr, 0, 0);
        call("b_FA", &canvas, &toolkit, &window, WIDTH, HEIGHT);
        call("w_e", &toolkit, &canvas);
    }

    ~dll() override {
        call("b_p", &canvas);
        call("w_p", &toolkit);
        EXPECT_EQ(canvas.nativeid | toolkit.nativeid, 0);
        EXPECT_EQ(takeexception(), "nothing");
    }

    template <class... Arguments>
    u64 call(const std::string& method, Arguments... arguments) {
        const FARPROC function = GetProcAddress(library, ("Java_" + method).c_str());
        if (!function) throw std::runtime_error("velk.dll has no " + method);
        const u32 words[] = {std::bit_cast<u32>(fakeenv()), u32(arguments)...};
        return stdcall(function, words, std::size(words), GetParam());
    }

    template <class... Arguments>
    std::string raisedby(const std::string& method, Arguments... arguments) {
        call(method, arguments...);
        return takeexception();
    }

    // Red tells a pixel's column and green its row.
    static u32 colourat(i32 x, i32 y) { return x << 16 | y << 8; }

    void paint() {
        for (i32 x = 0; x < WIDTH; x++) call("w_P", &toolkit, x, 0, 1, HEIGHT, colourat(x, 0), OPAQUE_MODE);
        for (i32 y = 0; y < HEIGHT; y++) call("w_P", &toolkit, 0, y, WIDTH, 1, colourat(0, y), ADDITIVE_MODE);
        std::ranges::fill(screen, UNTOUCHED);
    }

    void expectshown(const rect& area) {
        GdiFlush();
        EXPECT_EQ(takeexception(), "nothing");
        EXPECT_EQ(window.locks, 0);
        for (i32 i = 0; i < WIDTH * HEIGHT; i++) {
            const i32 x = i % WIDTH, y = i / WIDTH;
            const u32 expected = area.holdscolumn(x) && area.holdsrow(y) ? colourat(x, y) : UNTOUCHED;
            ASSERT_EQ(screen[i] & 0xFFFFFF, expected) << x << ", " << y;
        }
    }

    const HMODULE library = LoadLibraryA("velk.dll");
    fakepeer toolkit, canvas;
    fakecomponent window;
    std::span<u32> screen;
};

TEST_P(dll, flipsthewholebufferorapart) {
    paint();
    call("b_ya", &canvas);
    expectshown({0, 0, WIDTH, HEIGHT});
    paint();
    call("b_TA", &canvas, 10, 3, 20, 5);
    expectshown({10, 3, 30, 8});
    paint();
    call("b_TA", &canvas, -4, 15, 9, 100);
    expectshown({0, 15, 5, HEIGHT});
}

// The triangle routines keep vectors on the stack, and in the render context.
TEST_P(dll, drawsatriangle) {
    const auto bits = std::bit_cast<u32, float>;
    fakepeer context;
    call("k_ya", &context, &toolkit, 0, 0);
    call("k_YA", &context, bits(0), bits(0), bits(0), bits(99), bits(99), bits(0), 0xFF808080, 0xFF909090, 0xFF909090);
    call("k_p", &context);
    call("b_ya", &canvas);
    GdiFlush();
    EXPECT_EQ(takeexception(), "nothing");
    for (const u32 pixel : screen) ASSERT_EQ(pixel & 0xF0F0F0, 0x808080U);
}

TEST_P(dll, turnsfailuresintojavaexceptions) {
    fakepeer unbound, wild = {{}, 0x1000};
    EXPECT_EQ(raisedby("w_t", &unbound, 0), "java/lang/NullPointerException: ");
    EXPECT_EQ(raisedby("w_AA", &wild), ACCESS_VIOLATION);
    EXPECT_EQ(raisedby("w_t", &wild, 0), ACCESS_VIOLATION);

    window.dc = nullptr;
    EXPECT_EQ(raisedby("b_ya", &canvas), "java/lang/IllegalStateException: flip failed");
    EXPECT_EQ(window.locks, 0);
}

// A JVM faults on purpose, in its own code and in the JNI functions, and mends the cause in a handler of its own.
TEST_P(dll, leavesthefaultsofthejvmalone) {
    static void* page;
    static DWORD errorseen;
    const auto mend = [](EXCEPTION_POINTERS*) CALLBACK -> LONG {
        errorseen = GetLastError();
        DWORD before = 0;
        VirtualProtect(page, 1, PAGE_READWRITE, &before);
        return EXCEPTION_CONTINUE_EXECUTION;
    };
    page = VirtualAlloc(nullptr, 1, MEM_COMMIT, PAGE_READWRITE);
    auto* const peer = new (page) fakepeer(toolkit);
    void* const handler = AddVectoredExceptionHandler(0, mend);
    DWORD before = 0;

    VirtualProtect(page, 1, PAGE_NOACCESS, &before);
    EXPECT_EQ(i32(call("w_AA", peer)), 50);

    VirtualProtect(page, 1, PAGE_NOACCESS, &before);
    SetLastError(ERROR_BUSY);
    *static_cast<volatile char*>(page) = 0;
    EXPECT_EQ(errorseen, DWORD(ERROR_BUSY));
    RemoveVectoredExceptionHandler(handler);
}

INSTANTIATE_TEST_SUITE_P(stackskew, dll, testing::Values(0, 4, 8, 12));

// Leaves the heap no room to grow below 2 GB.
void reservelowaddresses() {
    constexpr std::uintptr_t GRAIN = 0x10000, TOP_BIT = 0x80000000;
    MEMORY_BASIC_INFORMATION region;
    for (std::uintptr_t at = GRAIN; at < TOP_BIT; at = (at + region.RegionSize + GRAIN - 1) & -GRAIN) {
        auto* const address = reinterpret_cast<void*>(at);
        VirtualQuery(address, &region, sizeof region);
        if (region.State != MEM_FREE) continue;
        VirtualAlloc(address, std::min<std::size_t>(region.RegionSize, TOP_BIT - at), MEM_RESERVE, PAGE_NOACCESS);
    }
}

using crowdeddll = dll;

TEST_P(crowdeddll, keepsanaddresswithitstopbitsetasanegativelong) {
    reservelowaddresses();
    // Uses up what the heap has left there, in blocks smaller than a render context.
    for (void* volatile block = nullptr; std::intptr_t(block) >= 0;) {
        block = std::malloc(256);
        ASSERT_TRUE(block != nullptr);
    }
    fakepeer context;
    call("k_ya", &context, &toolkit, 0, 0);
    ASSERT_THAT(context.nativeid, testing::AllOf(testing::Lt(0), testing::Ge(INT32_MIN)));
    EXPECT_EQ(jlong(call("k_Q", &context)), context.nativeid);
    EXPECT_EQ(raisedby("k_q", &context, &toolkit, 0, 0, 9, 9, 0, 3, 0), "nothing");
    call("k_p", &context);
    EXPECT_EQ(context.nativeid, 0);
}

INSTANTIATE_TEST_SUITE_P(stackskew, crowdeddll, testing::Values(4));

}  // namespace
}  // namespace velk
