#pragma once

#include "ground/shadow.h"
#include "jni/frame.h"
#include "toolkit/toolkit.h"

namespace velk {

// A slot that offers the peer's shadow for reuse, if there is a peer and it has one.
shadowslot offershadow(frame& java, jobject reuse);

// The peer of the shadow that was made in the slot: `reuse`, a new one from the toolkit's client, or null.
jobject shadowpeer(const frame& java, shadowslot& slot, jobject reuse, const toolkit& tk);

}  // namespace velk
