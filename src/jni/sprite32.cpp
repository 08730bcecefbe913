// Java class v.
#include "jni/spritemethods.h"
#include "peers/v.h"

using namespace velk;
using methods = spritemethods<sprite_32>;

// Connects the 32-bit sprite class to its native object by way of the shared spritemethods helper.
// The three constructors build either asm_sprite_32 or sprite_32, yet each binds the result as a
// sprite_32, the type that later calls read back from the peer. Those calls make a short-lived
// helper from env and self, which looks up the sprite and runs one member on it.
void JNICALL Java_v_V(JNIEnv* env, jobject self, jobject owner, jobject pool, jint width, jint height) {
    methods{env, self}.create<asm_sprite_32>(owner, pool, width, height);
}

void JNICALL Java_v_ta(JNIEnv* env, jobject self, jobject owner, jobject pool, jintArray argb, jint offset,
                       jint scanline, jint width, jint height) {
    methods{env, self}.createfrom<asm_sprite_32>(owner, pool, argb, offset, scanline, width, height);
}

void JNICALL Java_v_OA(JNIEnv* env, jobject self, jobject owner, jobject pool, jint x, jint y, jint width,
                       jint height) {
    // Builds the base type sprite_32, where the two constructors above build asm_sprite_32. The
    // position goes ahead of the size, in the order of the constructor's arguments.
    methods{env, self}.create<sprite_32>(owner, pool, x, y, width, height);
}

// The type must be sprite_32, as in the constructors, since the peer stores the address as that
// type.
void JNICALL Java_v_p(JNIEnv* env, jobject self) { finalize<sprite_32>(env, self); }

// ---- Size ----

jint JNICALL Java_v_YA(JNIEnv* env, jobject self) { return methods{env, self}.call(&sprite::width); }
jint JNICALL Java_v_ZA(JNIEnv* env, jobject self) { return methods{env, self}.call(&sprite::height); }
// The logical sizes are cast to jint, while width and height are returned as they come.
jint JNICALL Java_v_RA(JNIEnv* env, jobject self) { return jint(methods{env, self}.call(&sprite::logicalwidth)); }
jint JNICALL Java_v_Q(JNIEnv* env, jobject self) { return jint(methods{env, self}.call(&sprite::logicalheight)); }
void JNICALL Java_v_ja(JNIEnv* env, jobject self, jintArray out) { methods{env, self}.gettrims(out); }

void JNICALL Java_v_ha(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    // The order is left, top, right, bottom, the same in which gettrims writes them back.
    methods{env, self}.settrims({left, top, right, bottom});
}

// ---- Pixels ----

void JNICALL Java_v_SA(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jintArray pixels,
                       jint offset, jint scanline) {
    methods{env, self}.copyin(x, y, width, height, pixels, offset, scanline);
}

void JNICALL Java_v_XA(JNIEnv* env, jobject self, jint dx, jint dy, jint width, jint height, jint sx, jint sy) {
    // Here the destination comes first and the source last, with the size between them, so take
    // care when passing six plain ints.
    methods{env, self}.call(&wordsprite::captureregion, dx, dy, width, height, sx, sy);
}

void JNICALL Java_v_oa(JNIEnv* env, jobject self, jint x, jint y, jint channel) {
    // Names sprite_32 itself, not a base class: this call has no counterpart in the 8-bit sprite's
    // methods.
    methods{env, self}.call(&sprite_32::capturealpha, x, y, channel);
}

// ---- Drawing ----

void JNICALL Java_v_W(JNIEnv* env, jobject self, jint x, jint y, jint preblend, jint colour, jint blend) {
    // The colour keeps its bits when it becomes unsigned: a Java int of -65536 arrives as
    // 0xFFFF0000.
    methods{env, self}.call(&sprite::draw, x, y, paint{preblend, u32(colour), blend});
}

void JNICALL Java_v_ya(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jint preblend, jint colour,
                       jint blend) {
    methods{env, self}.call(&sprite::drawscaled, x, y, width, height, paint{preblend, u32(colour), blend});
}

void JNICALL Java_v_la(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jint preblend, jint colour,
                       jint blend) {
    methods{env, self}.call(&sprite::drawtiled, x, y, width, height, paint{preblend, u32(colour), blend});
}

void JNICALL Java_v_H(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2, jfloat y2,
                      jint preblend, jint colour, jint blend) {
    // The six floats are three corners as x, y pairs. They and the paint are temporaries that last
    // until the call returns.
    methods{env, self}.call(&sprite::drawaffine, parallelogram{x0, y0, x1, y1, x2, y2},
                            paint{preblend, u32(colour), blend});
}

void JNICALL Java_v_c(JNIEnv* env, jobject self, jint x, jint y, jobject mask, jint mx, jint my) {
    // A masked draw takes no paint, but it needs a bound mask: null raises NullPointerException.
    methods{env, self}.drawmasked(x, y, mask, mx, my);
}

void JNICALL Java_v_HA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2, jfloat y2,
                       jobject mask, jint mx, jint my) {
    methods{env, self}.drawaffinemasked({x0, y0, x1, y1, x2, y2}, mask, mx, my);
}
