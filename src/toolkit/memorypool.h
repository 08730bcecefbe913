#pragma once

#include "util/link.h"
#include "util/memorymanager/memorymanager.h"

namespace velk {

class toolkit;

// The memory manager that Java makes for its objects. When it runs short it asks its toolkit's client to free some.
class memorypool : public memorymanager {
public:
    memorypool(toolkit& owner, u32 capacity);

protected:
    void releaserequest() override;

private:
    link<toolkit> owner;
    bool requesting = false;
};

}  // namespace velk
