#pragma once

#include "util/types.h"

namespace velk {

// What the library asks of the client. Any of these may run client code that calls back into the library and
// allocates, so no address inside a pool survives them; and any of them may throw.
class callbacks {
public:
    virtual ~callbacks() = default;

    // True when the client has delivered the texture, or its descriptor alone, to the texture cache.
    virtual bool requesttexture(u16 id) = 0;
    virtual bool requesttexturedesc(u16 id) = 0;
    // A pool is full: the client may finalize objects to make room.
    virtual void releaserequest() = 0;
};

}  // namespace velk
