#include "toolkit/memorypool.h"

#include "toolkit/toolkit.h"
#include "util/scopeexit.h"

namespace velk {

memorypool::memorypool(toolkit& owner, u32 capacity) : memorymanager(capacity), owner(owner) {}

void memorypool::releaserequest() {
    // A client that allocates while it answers is not asked again, or it would never finish.
    if (requesting || !owner.get()) return;
    requesting = true;
    const scopeexit done([this] { requesting = false; });
    owner->client->releaserequest();
}

}  // namespace velk
