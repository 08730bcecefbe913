/*
 * Holds each value as the pointer in a system slot, which is null, so zero, until the thread sets
 * it.
 */
#include "platform/perthread.h"

#include "platform/windows/win32.h"

namespace velk {

threadslot::threadslot() : index(TlsAlloc()) {}

std::uintptr_t threadslot::get() const { return reinterpret_cast<std::uintptr_t>(TlsGetValue(index)); }

void threadslot::set(std::uintptr_t value) const { TlsSetValue(index, reinterpret_cast<void*>(value)); }

}  // namespace velk
