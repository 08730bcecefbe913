// Java classes ra and ga.
#include "sprite/glyphs.h"

#include "jni/arrays.h"
#include "jni/peer.h"
#include "peers/ga.h"
#include "peers/ra.h"

using namespace velk;

namespace {

// Raw references to the arrays that describe the glyphs. It holds nothing open itself: build makes
// the holders that read them.
struct glypharrays {
    jobjectArray bitmaps;
    jintArray widths, heights, xoffsets, yoffsets;
};

// Serves both kinds of glyph set. The palette pack is empty for maskglyphs and one argument for
// paletteglyphs, and it expands at the end of the constructor's arguments.
template <class Glyphs, class... Palette>
std::unique_ptr<Glyphs> build(const frame& java, jobject owner, jobject pool, const glypharrays& from,
                              Palette... palette) {
    toolkit& tk = native<toolkit>(java, owner);
    memorypool& memory = native<memorypool>(java, pool);
    // The number of bitmap rows decides how many glyphs the set has, and the loop below runs to
    // the same count.
    const i32 count = rowcount(java, from.bitmaps);
    // These four holders are locals, so they last through both the constructor and the bitmap
    // loop.
    const javaarray<const i32> widths(java, from.widths), heights(java, from.heights);
    const javaarray<const i32> xoffsets(java, from.xoffsets), yoffsets(java, from.yoffsets);
    auto set =
        std::make_unique<Glyphs>(tk, memory, count, glyphmetrics{widths, heights, xoffsets, yoffsets}, palette...);
    // The set has to exist before its bitmaps can go in. Each row is a temporary that ends with
    // its own step of the loop, so rows are not all kept at once.
    for (i32 i = 0; i < count; i++) set->setbitmap(i, javarow<const u8>(java, from.bitmaps, i));
    return set;
}

// An empty ink means that no single colour was asked for, and the colour argument is then ignored.
// The flag has to be exactly 1: with 1 and colour 0 the ink is set to 0, while a flag of 2 gives
// an empty ink.
ink inkof(jint colour, jboolean onecolour) { return istrue(onecolour) ? ink(colour) : std::nullopt; }

}  // namespace

// ---- One colour ----

void JNICALL Java_ra_va(JNIEnv* env, jobject self, jobject owner, jobject pool, jobjectArray bitmaps, jintArray widths,
                        jintArray heights, jintArray xoffsets, jintArray yoffsets) {
    construct<maskglyphs>(env, self, [=](frame& java) {
        return build<maskglyphs>(java, owner, pool, {bitmaps, widths, heights, xoffsets, yoffsets});
    });
}

void JNICALL Java_ra_p(JNIEnv* env, jobject self) { finalize<maskglyphs>(env, self); }

void JNICALL Java_ra_B(JNIEnv* env, jobject self, jint glyph, jint x, jint y, jint colour, jint /*unused*/) {
    // The glyph number is cut to a signed 16-bit value, so 65535 becomes -1 and 65536 becomes 0.
    // The colour is passed on every time, as this kind has no flag to leave it out.
    method<maskglyphs>(env, self, [=](glyphset& set) { set.draw(i16(glyph), x, y, colour); });
}

void JNICALL Java_ra_QA(JNIEnv* env, jobject self, jint glyph, jint x, jint y, jint colour, jint /*unused*/) {
    method<maskglyphs>(env, self, [=](glyphset& set) { set.drawrotated(i16(glyph), x, y, colour); });
}

void JNICALL Java_ra_OA(JNIEnv* env, jobject self, jint glyph, jint x, jint y, jint colour, jint /*unused*/,
                        jobject mask, jint mx, jint my) {
    // The mask is looked up inside the frame, so that a failure there ends as a Java exception and
    // nothing is drawn.
    method<maskglyphs>(env, self, [=](glyphset& set, frame& java) {
        set.drawmasked(i16(glyph), x, y, colour, getpeer<spanmask>(java, mask), mx, my);
    });
}

// ---- With a palette ----

void JNICALL Java_ga_X(JNIEnv* env, jobject self, jobject owner, jobject pool, jobjectArray bitmaps, jintArray palette,
                       jintArray widths, jintArray heights, jintArray xoffsets, jintArray yoffsets) {
    construct<paletteglyphs>(env, self, [=](frame& java) {
        // Has to outlive the call to build, which receives the items of this holder and not the
        // holder itself.
        const javaarray<const u32> colours(java, palette);
        return build<paletteglyphs>(java, owner, pool, {bitmaps, widths, heights, xoffsets, yoffsets}, colours.items());
    });
}

void JNICALL Java_ga_p(JNIEnv* env, jobject self) { finalize<paletteglyphs>(env, self); }

void JNICALL Java_ga_B(JNIEnv* env, jobject self, jint glyph, jint x, jint y, jint colour, jboolean onecolour) {
    method<paletteglyphs>(env, self, [=](glyphset& set) { set.draw(i16(glyph), x, y, inkof(colour, onecolour)); });
}

void JNICALL Java_ga_QA(JNIEnv* env, jobject self, jint glyph, jint x, jint y, jint colour, jboolean onecolour) {
    method<paletteglyphs>(env, self,
                          [=](glyphset& set) { set.drawrotated(i16(glyph), x, y, inkof(colour, onecolour)); });
}

void JNICALL Java_ga_v(JNIEnv* env, jobject self, jint glyph, jint x, jint y, jint colour, jboolean onecolour,
                       jobject mask, jint mx, jint my) {
    // Same steps as the masked drawing of the one-colour set, except that the ink may be empty.
    method<paletteglyphs>(env, self, [=](glyphset& set, frame& java) {
        set.drawmasked(i16(glyph), x, y, inkof(colour, onecolour), getpeer<spanmask>(java, mask), mx, my);
    });
}
