// Java class Rig.
#include "driver/Rig.h"

#include "jni/peer.h"
#include "simd/isa.h"
#include "support/restlesspool.h"
#include "toolkit/toolkit.h"

using namespace velk;

// Lets Java tests put a restless pool behind a pool object, choose the instruction set and ask
// whether a peer holds a native object.
void JNICALL Java_Rig_makeRestless(JNIEnv* env, jclass /*type*/, jobject pool, jobject owner) {
    construct<memorypool>(env, pool,
                          [=](frame& java) { return std::make_unique<restlesspool>(native<toolkit>(java, owner)); });
}

// The choice is global and lasts until the next call; false returns to the best set.
void JNICALL Java_Rig_useSse2(JNIEnv* /*env*/, jclass /*type*/, jboolean sse2) {
    activeisa = istrue(sse2) ? isa::sse2 : bestisa();
}

jboolean JNICALL Java_Rig_isBound(JNIEnv* env, jclass /*type*/, jobject peer) {
    return env->GetLongField(peer, env->GetFieldID(env->GetObjectClass(peer), "nativeid", "J")) != 0;
}
