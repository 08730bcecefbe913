// Java class va.
#include "toolkit/spanmask.h"

#include "jni/arrays.h"
#include "jni/peer.h"
#include "peers/va.h"
#include "toolkit/memorypool.h"

using namespace velk;

// Builds a spanmask from two Java int arrays and a memory pool, and destroys it when the peer is
// finalized.
void JNICALL Java_va_BA(JNIEnv* env, jobject self, jobject owner, jobject pool, jint /*unused*/, jint /*unused*/,
                        jintArray starts, jintArray widths) {
    construct<spanmask>(env, self, [=](frame& java) {
        // The result is dropped: the lookup makes a null or unbound toolkit raise
        // NullPointerException before the mask is built.
        native<toolkit>(java, owner);
        return std::make_unique<spanmask>(native<memorypool>(java, pool), javaarray<const i32>(java, starts),
                                          javaarray<const i32>(java, widths));
    });
}

void JNICALL Java_va_p(JNIEnv* env, jobject self) { finalize<spanmask>(env, self); }
