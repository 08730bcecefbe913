// Java class w.
#include "toolkit/toolkit.h"

#include "canvas/canvas.h"
#include "jni/arrays.h"
#include "jni/javacallbacks.h"
#include "jni/peer.h"
#include "model/model.h"
#include "peers/w.h"
#include "raster/triangles.h"
#include "sprite/sprite.h"

using namespace velk;

namespace {

// Gives Java class w control of the toolkit, which keeps the drawing state: target, clip, camera,
// projection, light, fog, textures and memory pool. Most calls look up the toolkit, change one
// part of that state or draw with what earlier calls have set, and return. The counters are the
// exception, being global and needing no toolkit. Calls that hand pixels or masks straight to
// native code use critical arrays, so no Java code may run while they work.
constexpr viewpoint OUT_OF_VIEW = {-1, -1, -1};

// Narrows Java's ints to the field sizes of texturedesc, keeping the low bits: a tint of 300
// becomes 44, and a scroll of 255 becomes -1. The values are matched by position, so their order
// must follow the struct's.
texturedesc describe(jint tint, jint brightness, jboolean opaque, jboolean texelalpha, jboolean nomodel, jint scrollu,
                     jint scrollv, jint kind, jint spare, jint blendtype, jboolean wrapu, jboolean wrapv) {
    return {u8(tint),    u8(brightness), istrue(opaque), istrue(texelalpha), istrue(nomodel), i8(scrollu),
            i8(scrollv), u8(kind),       spare,          u32(blendtype),     istrue(wrapu),   istrue(wrapv)};
}

}  // namespace

void JNICALL Java_w_W(JNIEnv* env, jobject self, jobject texturesource, jint /*unused*/, jint /*unused*/) {
    construct<toolkit>(env, self, [=](frame& java) {
        // Runs for each toolkit that is made, so it has to bear repeated calls.
        installfaulttranslator();
        // Just the presence of a texture source is passed on, not the object. The callbacks
        // receive self, the peer that is being constructed.
        return std::make_unique<toolkit>(std::make_unique<javacallbacks>(java, self), texturesource != nullptr);
    });
}

// setpeer treats a toolkit as shared: during a nested call its destruction is deferred even if no
// frame holds it.
void JNICALL Java_w_p(JNIEnv* env, jobject self) { finalize<toolkit>(env, self); }

void JNICALL Java_w_ua(JNIEnv* env, jobject self) {
    method<toolkit>(env, self, [](toolkit& tk) { tk.busy = true; });
}

void JNICALL Java_w_QA(JNIEnv* env, jobject self, jobject pool) {
    // A null or unbound pool raises before the assignment, so the former pool stays in use. The
    // model lists of the group draws are allocated from this pool.
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) { tk.pool = native<memorypool>(java, pool); });
}

void JNICALL Java_w_PA(JNIEnv* env, jobject self, jint, jint, jint, jint, jint) {
    // Does no work, but still raises NullPointerException for an unbound peer.
    method<toolkit>(env, self, [](toolkit& /*tk*/) {});
}

// ---- Counters ----

jint JNICALL Java_w_pa(JNIEnv* /*env*/, jobject /*self*/) { return jint(memoryinuse); }
// Reads and resets in one step, so each call gives the count since the last: after 120 triangles
// it returns 120, then 0. The count is shared by all toolkits.
jint JNICALL Java_w_OA(JNIEnv* /*env*/, jobject /*self*/) { return jint(std::exchange(trianglecount, 0)); }
jint JNICALL Java_w_Y(JNIEnv* /*env*/, jobject /*self*/) { return jint(std::exchange(modeldrawcount, 0)); }

// ---- Target and clip ----

void JNICALL Java_w_e(JNIEnv* env, jobject self, jobject target) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        // A null canvas is allowed and clears the target, and so does a canvas peer that has no
        // native object.
        const canvas* const c = optionalpeer<canvas>(java, target);
        tk.settarget(c ? &c->backbuffer() : nullptr);
    });
}

void JNICALL Java_w_ea(JNIEnv* env, jobject self, jobject target) {
    // Unlike Java_w_e, a null sprite raises here and leaves the target as it was.
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) { native<sprite_24>(java, target).becometarget(tk); });
}

void JNICALL Java_w_N(JNIEnv* env, jobject self, jobject target) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) { native<sprite_32>(java, target).becometarget(tk); });
}

void JNICALL Java_w_va(JNIEnv* env, jobject self) {
    method<toolkit>(env, self, [](toolkit& tk) { tk.resetclip(); });
}

void JNICALL Java_w_ba(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    // Sets a new clip outright, where Java_w_HA below narrows the one in force.
    method<toolkit>(env, self, [=](toolkit& tk) { tk.setclip({left, top, right, bottom}); });
}

void JNICALL Java_w_HA(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.narrowclip({left, top, right, bottom}); });
}

void JNICALL Java_w_MA(JNIEnv* env, jobject self, jintArray out) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        const rect clip = tk.clip();
        // Uses the order of Java_w_ba's arguments, so a caller can save the clip and set it again
        // later.
        writeints(java, out, {clip.left, clip.top, clip.right, clip.bottom}, "out");
    });
}

// ---- View ----

void JNICALL Java_w_SA(JNIEnv* env, jobject self, jobject camera) {
    // The lookup comes first, so a null or unbound matrix raises and the old camera stays.
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) { tk.camera = native<ownedmatrix>(java, camera); });
}

void JNICALL Java_w_d(JNIEnv* env, jobject self, jint near, jint far) {
    method<toolkit>(env, self, [=](toolkit& tk) {
        // The distances are kept as floats, which hold whole numbers exactly up to 16777216;
        // larger ones may come back from the getters slightly changed.
        tk.near = float(near);
        tk.far = float(far);
    });
}

jint JNICALL Java_w_AA(JNIEnv* env, jobject self) {
    return method<toolkit>(env, self, [](toolkit& tk) { return truncated(tk.near); });
}

jint JNICALL Java_w_r(JNIEnv* env, jobject self) {
    return method<toolkit>(env, self, [](toolkit& tk) { return truncated(tk.far); });
}

void JNICALL Java_w_GA(JNIEnv* env, jobject self, jint centrex, jint centrey, jint scalex, jint scaley) {
    method<toolkit>(env, self, [=](toolkit& tk) {
        tk.centrex = float(centrex);
        tk.centrey = float(centrey);
        tk.scalex = float(scalex);
        tk.scaley = float(scaley);
    });
}

jintArray JNICALL Java_w_fa(JNIEnv* env, jobject self) {
    return method<toolkit>(env, self, [](toolkit& tk, frame& java) {
        // The order is that of Java_w_GA's arguments, centre before scale, cut back to whole
        // numbers.
        return newints(java,
                       {truncated(tk.centrex), truncated(tk.centrey), truncated(tk.scalex), truncated(tk.scaley)});
    });
}

void JNICALL Java_w_da(JNIEnv* env, jobject self, jfloat /*unused*/, jfloat value) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.depthparam = value; });
}

jfloat JNICALL Java_w_aa(JNIEnv* env, jobject self) {
    return method<toolkit>(env, self, [](toolkit& tk) { return tk.depthparam; });
}

// A second name for the same getter; both read the value that Java_w_da stores.
jfloat JNICALL Java_w_T(JNIEnv* env, jobject self) { return Java_w_aa(env, self); }

jboolean JNICALL Java_w_F(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    // projectpoint returns an empty optional for a point out of view, so testing for a value
    // answers the question without using the position.
    return method<toolkit>(env, self, [=](toolkit& tk) { return tk.projectpoint(vec3f::of(x, y, z)).has_value(); });
}

jboolean JNICALL Java_w_VA(JNIEnv* env, jobject self, jint x0, jint y0, jint z0, jint x1, jint y1, jint z1) {
    return method<toolkit>(
        env, self, [=](toolkit& tk) { return tk.segmentvisible(vec3f::of(x0, y0, z0), vec3f::of(x1, y1, z1)); });
}

void JNICALL Java_w_v(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        // A point out of view becomes -1, -1. The array is thus written in either case, and the
        // caller must test for -1 rather than for unchanged values.
        const viewpoint p = tk.projectpoint(vec3f::of(x, y, z)).value_or(OUT_OF_VIEW);
        writeints(java, out, {p.x, p.y}, "out");
    });
}

void JNICALL Java_w_H(JNIEnv* env, jobject self, jint x, jint y, jint z, jint divisor, jintArray out) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        // Projects with the given divisor and also reports z, so this array takes three ints where
        // Java_w_v's takes two. Out of view, all three are -1.
        const viewpoint p = tk.projectpointdiv(vec3f::of(x, y, z), divisor).value_or(OUT_OF_VIEW);
        writeints(java, out, {p.x, p.y, p.z}, "out");
    });
}

// ---- Light and fog ----

void JNICALL Java_w_JA(JNIEnv* env, jobject self, jfloat ambient) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.ambient = ambient; });
}

void JNICALL Java_w_B(JNIEnv* env, jobject self, jint rgb, jfloat front, jfloat back, jfloat dx, jfloat dy, jfloat dz) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.setlight(rgb, front, back, {dx, dy, dz}); });
}

void JNICALL Java_w_ya(JNIEnv* env, jobject self, jint cellsize) {
    // Keeps the base-2 logarithm, so a cell size that is no power of two counts as the next lower
    // one: 512 and 600 both give 9.
    method<toolkit>(env, self, [=](toolkit& tk) { tk.shadowshift = floorlog2(cellsize); });
}

void JNICALL Java_w_WA(JNIEnv* env, jobject self, jint count, jintArray lights, jfloatArray intensities) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        // Both arrays are copies that last until setlights returns, so the toolkit must not keep
        // pointers into them.
        tk.setlights(count, javaarray<const i32>(java, lights), javaarray<const float>(java, intensities));
    });
}

void JNICALL Java_w_Q(JNIEnv* env, jobject self, jint colour, jint density, jint /*unused*/) {
    // Just the sign of density counts: 0 and 50 both pass true, and -1 passes false.
    method<toolkit>(env, self, [=](toolkit& tk) { tk.setfog(colour, density >= 0); });
}

void JNICALL Java_w_s(JNIEnv* env, jobject self, jint offset, jint colour, jint /*unused*/, jint /*unused*/) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.startheightfog(offset, colour); });
}

void JNICALL Java_w_a(JNIEnv* env, jobject self, jint offset, jint colour, jint /*unused*/, jint /*unused*/) {
    method<toolkit>(env, self, [=](toolkit& tk) {
        // Writes the two fields directly and does not go through startheightfog, so it changes the
        // settings without starting the fog.
        tk.heightfogoffset = offset;
        tk.fogcolour = colour;
    });
}

void JNICALL Java_w_n(JNIEnv* env, jobject self) {
    method<toolkit>(env, self, [](toolkit& tk) { tk.endheightfog(); });
}

// ---- Textures ----

void JNICALL Java_w_l(JNIEnv* env, jobject self, jint id, jint tint, jint brightness, jboolean opaque,
                      jboolean texelalpha, jboolean nomodel, jint scrollu, jint scrollv, jint kind, jint spare,
                      jint blendtype, jboolean wrapu, jboolean wrapv) {
    const texturedesc desc =
        describe(tint, brightness, opaque, texelalpha, nomodel, scrollu, scrollv, kind, spare, blendtype, wrapu, wrapv);
    // The id keeps its low 16 bits, so 65537 would address texture 1. A toolkit without textures
    // raises NullPointerException.
    method<toolkit>(env, self, [&](toolkit& tk) { required(tk.textures.get()).setdesc(u16(id), desc); });
}

void JNICALL Java_w_J(JNIEnv* env, jobject self, jint id, jint tint, jint brightness, jboolean opaque,
                      jboolean texelalpha, jboolean nomodel, jint scrollu, jint scrollv, jint kind, jint spare,
                      jint blendtype, jboolean wrapu, jboolean wrapv, jintArray texels) {
    const texturedesc desc =
        describe(tint, brightness, opaque, texelalpha, nomodel, scrollu, scrollv, kind, spare, blendtype, wrapu, wrapv);
    method<toolkit>(env, self, [&](toolkit& tk, frame& java) {
        // Sets description and texels together. The texture store is checked before the critical
        // array is taken, so a missing store raises with no array held.
        required(tk.textures.get()).set(u16(id), desc, criticalarray<const u32>(java, texels));
    });
}

void JNICALL Java_w_u(JNIEnv* env, jobject self, jint time) {
    method<toolkit>(env, self, [=](toolkit& tk) {
        // Having no textures is no error here, unlike in the two setters above, so the call can be
        // made regardless.
        if (tk.textures) tk.textures->animate(time);
    });
}

// ---- Drawing ----

void JNICALL Java_w_t(JNIEnv* env, jobject self, jint colour) {
    // Fills from the origin with the largest size there is. Since x and y are 0, the far edge of
    // 2147483647 still fits in 32 bits; a positive start would overflow it.
    Java_w_P(env, self, 0, 0, INT32_MAX, INT32_MAX, colour, BLEND_OPAQUE);
}

void JNICALL Java_w_P(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jint colour, jint mode) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.fillrect(x, y, width, height, colour, mode); });
}

void JNICALL Java_w_ma(JNIEnv* env, jobject self, jint x, jint y, jint length, jint colour, jint mode) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.hline(x, y, length, colour, mode); });
}

void JNICALL Java_w_IA(JNIEnv* env, jobject self, jint x, jint y, jint length, jint colour, jint mode) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.vline(x, y, length, colour, mode); });
}

void JNICALL Java_w_A(JNIEnv* env, jobject self, jint x0, jint y0, jint x1, jint y1, jint colour, jint mode) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.line(x0, y0, x1, y1, colour, mode); });
}

void JNICALL Java_w_ZA(JNIEnv* env, jobject self, jint cx, jint cy, jint radius, jint colour, jint mode) {
    method<toolkit>(env, self, [=](toolkit& tk) { tk.fillcircle(cx, cy, radius, colour, mode); });
}

void JNICALL Java_w_K(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jint colour0, jint colour1,
                      jbyteArray mask, jint maskwidth, jint mode) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        // The two colours travel as a pair, colour0 first, and the mask bytes stay critical until
        // the draw returns.
        tk.drawmask(x, y, width, height, {u32(colour0), u32(colour1)}, criticalarray<const u8>(java, mask), maskwidth,
                    mode);
    });
}

void JNICALL Java_w_ra(JNIEnv* env, jobject self, jint colour, jobject mask, jint x, jint y) {
    // at places the mask at x, y for this fill; a null mask raises before that.
    method<toolkit>(env, self,
                    [=](toolkit& tk, frame& java) { tk.fillspans(colour, native<spanmask>(java, mask).at(x, y)); });
}

void JNICALL Java_w_NA(JNIEnv* env, jobject self, jint x0, jint y0, jint x1, jint y1, jint colour, jint mode,
                       jobject mask, jint mx, jint my) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        // The mask has its own position, mx and my, apart from the line's end points.
        tk.linemasked(x0, y0, x1, y1, colour, mode, native<spanmask>(java, mask).at(mx, my));
    });
}

// ---- Pixel copies, which know the target's edges but not the clip ----

jintArray JNICALL Java_w_sa(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height) {
    return method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        const u64 count = pixelcount(width, height);
        // Tested in 64 bits before the cast to jsize, which would drop the high bits: 65536 by
        // 65536 is 4294967296 and would turn into 0.
        if (count > fixedarray<u32>::MAX_COUNT) thrownomemory();
        jintArray result = jvm::checked(java->NewIntArray(jsize(count)));
        // Taken after the array is created, since NewIntArray is itself a JNI call and may not run
        // while a critical array is held.
        const criticalarray<u32> out(java, result);
        // Pastes the target into the result, shifted back by x, y: with x 10 and y 20, target
        // pixel 12, 25 lands on 2, 5. Widening first lets even the lowest int be negated. Java
        // arrays start as zeros, so parts beyond the target's edges stay 0.
        paste(gridof(out.items(), 0, width, width, height, "result"), tk.pixels(), -i64(x), -i64(y));
        return result;
    });
}

void JNICALL Java_w_f(JNIEnv* env, jobject self, jint x, jint y, jint width, jint height, jintArray pixels, jint offset,
                      jint scanline) {
    method<toolkit>(env, self, [=](toolkit& tk, frame& java) {
        const criticalarray<const u32> source(java, pixels);
        // The opposite copy, from the array to the target. Rows start scanline ints apart: with
        // offset 5 and scanline 10, column 1 of row 2 is read from index 26 and lands on x + 1, y
        // + 2.
        paste(tk.pixels(), gridof(source.items(), offset, scanline, width, height, "pixels"), x, y);
    });
}
