// Java class b.
#include "canvas/canvas.h"

#include "jni/peer.h"
#include "peers/b.h"

using namespace velk;

// The size and component are handed to the constructor as they come, with no check at this level.
void JNICALL Java_b_FA(JNIEnv* env, jobject self, jobject owner, jobject component, jint width, jint height) {
    construct<canvas>(env, self, [=](frame& java) {
        // The toolkit this finds is not used further. The lookup runs ahead of the canvas, so if
        // it throws, no canvas is built.
        native<toolkit>(java, owner);
        return std::make_unique<canvas>(java, component, width, height);
    });
}

void JNICALL Java_b_p(JNIEnv* env, jobject self) { finalize<canvas>(env, self); }

// Works on the canvas already bound to the Java object and gives it a new component and size,
// instead of building another.
void JNICALL Java_b_U(JNIEnv* env, jobject self, jobject component, jint width, jint height) {
    method<canvas>(env, self, [=](canvas& c, frame& java) { c.retarget(java, component, width, height); });
}

void JNICALL Java_b_ya(JNIEnv* env, jobject self) {
    method<canvas>(env, self, [](canvas& c, frame& java) { c.flip(java); });
}

void JNICALL Java_b_TA(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height) {
    method<canvas>(env, self, [=](canvas& c, frame& java) { c.partialflip(java, x, y, width, height); });
}
