// Java class k.
#include "raster/rendercontext.h"

#include <new>

#include "jni/peer.h"
#include "peers/k.h"
#include "raster/triangles.h"

using namespace velk;

void JNICALL Java_k_ya(JNIEnv* env, jobject self, jobject owner, jint facecapacity, jint pointcapacity) {
    construct<rendercontext>(env, self, [=](frame& java) {
        toolkit& tk = native<toolkit>(java, owner);
        std::unique_ptr<rendercontext> rc(new (std::nothrow) rendercontext(tk, facecapacity, pointcapacity));
        if (!rc) throw OutOfMemory("native(SIA)");
        return rc;
    });
}

void JNICALL Java_k_p(JNIEnv* env, jobject self) { finalize<rendercontext>(env, self); }

jlong JNICALL Java_k_Q(JNIEnv* env, jobject self) {
    return enter(env, [=](frame& java) { return reinterpret_cast<std::intptr_t>(getpeer<rendercontext>(java, self)); });
}

jlong JNICALL Java_k_GA(JNIEnv* env, jobject self) { return Java_k_Q(env, self); }

// ---- Screen space ----

void JNICALL Java_k_YA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2, jfloat y2,
                       jint colour0, jint colour1, jint colour2) {
    method<rendercontext>(env, self, [=](rendercontext& rc) {
        rc.rasterstate.vertex = {{{y0, x0}, {y1, x1}, {y2, x2}}};
        rc.rasterstate.colour = {u32(colour0), u32(colour1), u32(colour2)};
        drawtriangle(&tri::tri_gouraud, rc.rasterstate);
    });
}

void JNICALL Java_k_q(JNIEnv* env, jobject self, jobject owner, jint x0, jint y0, jint x1, jint y1, jint colour,
                      jint width, jint /*unused*/) {
    method<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        rc.drawthickline(native<toolkit>(java, owner), x0, y0, x1, y1, colour, width);
    });
}
