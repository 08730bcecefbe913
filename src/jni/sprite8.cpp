// Java class q.
#include "jni/spritemethods.h"
#include "peers/q.h"

using namespace velk;
using methods = spritemethods<sprite_8>;

// Connects the 8-bit paletted sprite class to its native object. The constructor takes the palette
// and the index bytes together, and later calls read the size, set or read the trims, and draw;
// none of them replaces pixels or palette. As with the 32-bit sprites, the object is bound under
// its base type, here sprite_8, and reached through a short-lived spritemethods helper.
void JNICALL Java_q_DA(JNIEnv* env, jobject self, jobject owner, jobject pool, jintArray palette, jbyteArray indices,
                       jint offset, jint scanline, jint width, jint height) {
    construct<sprite_8>(env, self, [=](frame& java) {
        // Both arrays are locals of the lambda, so they stay alive until the sprite's constructor
        // has returned.
        const javaarray<const u32> colours(java, palette);
        const javaarray<const u8> bytes(java, indices);
        // The address is stored as a sprite_8 pointer although the object is an asm_sprite_8. The
        // methods below look it up as sprite_8, so the two types must agree.
        return std::make_unique<asm_sprite_8>(native<toolkit>(java, owner), native<memorypool>(java, pool), colours,
                                              arrayrows<u8>{bytes, offset, scanline}, width, height);
    });
}

// Unbinds the peer first, then destroys the sprite, or defers that if a nested call still holds
// it.
void JNICALL Java_q_p(JNIEnv* env, jobject self) { finalize<sprite_8>(env, self); }

// ---- Size ----

jint JNICALL Java_q_YA(JNIEnv* env, jobject self) { return methods{env, self}.call(&sprite::width); }
jint JNICALL Java_q_ZA(JNIEnv* env, jobject self) { return methods{env, self}.call(&sprite::height); }
// Converted to jint here because Java expects an int, whatever type the member function returns.
jint JNICALL Java_q_RA(JNIEnv* env, jobject self) { return jint(methods{env, self}.call(&sprite::logicalwidth)); }
jint JNICALL Java_q_Q(JNIEnv* env, jobject self) { return jint(methods{env, self}.call(&sprite::logicalheight)); }
void JNICALL Java_q_ja(JNIEnv* env, jobject self, jintArray out) { methods{env, self}.gettrims(out); }

void JNICALL Java_q_ha(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    // Replaces the four trims together; one edge cannot be set alone.
    methods{env, self}.settrims({left, top, right, bottom});
}

// ---- Drawing ----

void JNICALL Java_q_W(JNIEnv* env, jobject self, jint x, jint y, jint preblend, jint colour, jint blend) {
    // The three paint values keep the order preblend, colour, blend in the four painted draws
    // below, so a swap would compile without complaint.
    methods{env, self}.call(&sprite::draw, x, y, paint{preblend, u32(colour), blend});
}

void JNICALL Java_q_ya(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jint preblend, jint colour,
                       jint blend) {
    methods{env, self}.call(&sprite::drawscaled, x, y, width, height, paint{preblend, u32(colour), blend});
}

void JNICALL Java_q_la(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jint preblend, jint colour,
                       jint blend) {
    // Takes the same arguments as the scaled draw above, but repeats the sprite over the area
    // instead of stretching it.
    methods{env, self}.call(&sprite::drawtiled, x, y, width, height, paint{preblend, u32(colour), blend});
}

void JNICALL Java_q_H(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2, jfloat y2,
                      jint preblend, jint colour, jint blend) {
    methods{env, self}.call(&sprite::drawaffine, parallelogram{x0, y0, x1, y1, x2, y2},
                            paint{preblend, u32(colour), blend});
}

void JNICALL Java_q_XA(JNIEnv* env, jobject self, jint x, jint y, jobject mask, jint mx, jint my) {
    methods{env, self}.drawmasked(x, y, mask, mx, my);
}

void JNICALL Java_q_Z(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2, jfloat y2,
                      jobject mask, jint mx, jint my) {
    // The braces build the parallelogram from three x, y corners, and mx and my place the mask.
    methods{env, self}.drawaffinemasked({x0, y0, x1, y1, x2, y2}, mask, mx, my);
}
