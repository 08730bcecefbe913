// Java class k.
#include "raster/rendercontext.h"

#include <new>

#include "ground/overheadmap.h"
#include "jni/arrays.h"
#include "jni/peer.h"
#include "peers/k.h"
#include "raster/triangles.h"

using namespace velk;

// Creates and destroys the render context behind a Java k object, reports its address, and runs
// its triangle, line and terrain drawing. The screen-space calls use the context for the length of
// one plain method, while the terrain calls also hold the context and the ground to the end of the
// call. The triangle call leaves its vertices and colours in the context's raster state.
void JNICALL Java_k_ya(JNIEnv* env, jobject self, jobject owner, jint facecapacity, jint pointcapacity) {
    construct<rendercontext>(env, self, [=](frame& java) {
        toolkit& tk = native<toolkit>(java, owner);
        // With nothrow, a failed allocation gives null, which the next line turns into the
        // library's own out-of-memory error.
        std::unique_ptr<rendercontext> rc(new (std::nothrow) rendercontext(tk, facecapacity, pointcapacity));
        if (!rc) thrownomemory();
        return rc;
    });
}

void JNICALL Java_k_p(JNIEnv* env, jobject self) { finalize<rendercontext>(env, self); }

jlong JNICALL Java_k_Q(JNIEnv* env, jobject self) {
    // Uses getpeer and not native, so an unbound peer answers 0 instead of raising.
    return enter(env, [=](frame& java) { return reinterpret_cast<std::intptr_t>(getpeer<rendercontext>(java, self)); });
}

jlong JNICALL Java_k_GA(JNIEnv* env, jobject self) { return Java_k_Q(env, self); }

// ---- Screen space ----

void JNICALL Java_k_YA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2, jfloat y2,
                       jint colour0, jint colour1, jint colour2) {
    method<rendercontext>(env, self, [=](rendercontext& rc) {
        // Vertices are stored y first: the point x 10, y 20 becomes {20, 10}. Swapping the pair
        // would mirror the triangle about the diagonal.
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

// ---- Terrain ----

void JNICALL Java_k_W(JNIEnv* env, jobject self, jobject land, jint x, jint z) {
    heldmethod<rendercontext>(env, self,
                              [=](rendercontext& rc, frame& java) { held<ground>(java, land).drawtile(rc, x, z); });
}

void JNICALL Java_k_aa(JNIEnv* env, jobject self, jobject land, jint left, jint top, jint scale, jint x0, jint z0,
                       jint x1, jint z1, jobjectArray shown) {
    heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        overheadmap map(rc, held<ground>(java, land), left, top, scale, x0, z0, z1);
        // Widened before subtracting, since the ends of the int range lie further apart than an
        // i32 can hold. With x0 10, x1 13, z0 5 and z1 9 there are 3 columns of 4 rows, and
        // shown[0] belongs to x 10.
        const i64 columns = i64(x1) - x0, rows = i64(z1) - z0;
        // An empty or reversed range returns before shown is looked at, so even null is accepted
        // there.
        if (columns <= 0 || rows <= 0) return;
        requirerows(java, shown, columns, rows, "shown");
        // drawcolumn is given no index, so the columns must be passed in order, starting from x0.
        for (i32 i = 0; i < columns; i++) map.drawcolumn(javarow<const u8>(java, shown, i));
    });
}
