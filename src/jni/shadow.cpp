// Java class pa. A shadow is the one object that the library makes first, and then asks Java for a peer.
#include "jni/shadow.h"

#include "jni/javacallbacks.h"
#include "jni/peer.h"
#include "peers/pa.h"

namespace velk {

shadowslot offershadow(frame& java, jobject reuse) {
    shadow* const old = optionalpeer<shadow>(java, reuse);
    if (old) java.hold(old);
    return shadowslot(old);
}

jobject shadowpeer(const frame& java, shadowslot& slot, jobject reuse, const toolkit& tk) {
    if (!slot.fresh) return slot.made ? reuse : nullptr;
    jobject peer = static_cast<const javacallbacks&>(*tk.client).newpeer();
    const localref<jclass> type(java, jvm::checked(java->FindClass("pa")));
    if (!peer || !java->IsInstanceOf(peer, type.get())) return nullptr;
    setpeer(java, peer, std::move(slot.fresh));
    return peer;
}

}  // namespace velk

void JNICALL Java_pa_p(JNIEnv* env, jobject self) { velk::finalize<velk::shadow>(env, self); }
