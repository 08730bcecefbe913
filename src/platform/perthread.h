// A value of which each thread has its own, zero at first. A fault handler may read it on any thread: that neither
// allocates nor takes a lock. `Tag` tells one such value from another.
#pragma once

#include <cstdint>

namespace velk {

#ifdef _WIN32

// MinGW's thread_local is emulated and allocates on a thread's first use, so this takes a slot from the system.
class threadslot {
public:
    threadslot();
    std::uintptr_t get() const;
    void set(std::uintptr_t value) const;

private:
    unsigned long index;
};

template <class T, class Tag>
class perthread {
public:
    static T get() { return T(slot.get()); }
    static void set(T to) { slot.set(std::uintptr_t(to)); }

private:
    static inline const threadslot slot;
};

#else

template <class T, class Tag>
class perthread {
public:
    static T get() { return value; }
    static void set(T to) { value = to; }

private:
    [[gnu::tls_model("initial-exec")]] static inline constinit thread_local T value = {};
};

#endif

}  // namespace velk
