// Java class g.
#include "toolkit/memorypool.h"

#include "jni/peer.h"
#include "peers/g.h"

using namespace velk;

void JNICALL Java_g_TA(JNIEnv* env, jobject self, jobject owner, jint capacity) {
    construct<memorypool>(env, self, [=](frame& java) {
        return std::make_unique<memorypool>(native<toolkit>(java, owner), u32(capacity));
    });
}

void JNICALL Java_g_p(JNIEnv* env, jobject self) { finalize<memorypool>(env, self); }

// Nothing can reach a pool once it is emptied and unbound, so it may as well go.
void JNICALL Java_g_IA(JNIEnv* env, jobject self) { finalize<memorypool>(env, self); }

void JNICALL Java_g_T(JNIEnv* /*env*/, jobject /*self*/) {}
