// Java class xa.
#include "model/model.h"

#include "jni/arrays.h"
#include "jni/peer.h"
#include "jni/shadow.h"
#include "peers/xa.h"

using namespace velk;

namespace {

using ints = javaarray<const i32>;

// The pointer to member picks the bound, so eight getters share this body. Bounds are signed
// 16-bit values and widening keeps the sign: a minimum of -300 reaches Java as -300.
jint bound(JNIEnv* env, jobject self, i16 modelbounds::*which) {
    return method<model>(env, self, [=](model& m) { return jint(m.bounds().*which); });
}

// `how` is either model::rotate or model::rotatewithnormals, so the six entry points that use this
// differ just in that choice and in the axis. The model is held while it turns, since its contents
// change.
void rotate(JNIEnv* env, jobject self, void (model::*how)(axis, i32), axis about, jint angle) {
    heldmethod<model>(env, self, [=](model& m) { (m.*how)(about, angle); });
}

}  // namespace

void JNICALL Java_xa_oa(JNIEnv* env, jobject self, jobject owner) {
    construct<model>(env, self, [=](frame& java) { return std::make_unique<model>(native<toolkit>(java, owner)); });
}

// The types the arrays are read as matter as much as their order. Masks, colours, texture ids and
// the a, b and c arrays are unsigned, so a Java short of -1 arrives as 65535; face types,
// priorities, alphas and face spaces turn a byte of -1 into 255. In the inner group that starts
// with spacecount, the byte and short arrays stay signed, so -1 is still -1 there.
void JNICALL Java_xa_P(JNIEnv* env, jobject self, jobject owner, jobject pool, jint vertexcount, jint boundscount,
                       jintArray x, jintArray y, jintArray z, jintArray vertexlabels, jshortArray vertexmasks,
                       jint facecount, jshortArray a, jshortArray b, jshortArray c, jbyteArray types,
                       jbyteArray priorities, jbyteArray alphas, jbyteArray facespaces, jshortArray colours,
                       jshortArray textureids, jintArray facelabels, jbyte defaultpriority, jshortArray facemasks,
                       jint spacecount, jbyteArray spacetypes, jshortArray p0, jshortArray p1, jshortArray p2,
                       jintArray k0, jintArray k1, jintArray k2, jbyteArray angles, jbyteArray rotations, jintArray o0,
                       jintArray o1, jintArray o2, jintArray exportindices, jint exporttriangles, jint exportpoints,
                       jint functionmask, jint buildflags, jint ambient, jint contrast, jintArray billboards) {
    using words = javaarray<const u16>;
    using shorts = javaarray<const i16>;
    using bytes = javaarray<const u8>;
    using signedbytes = javaarray<const i8>;
    // Captures the parameters by reference, so the lambda has to run before this function returns
    // and must not be stored for later.
    construct<model>(env, self, [&](frame& java) {
        // Both lookups come ahead of the arrays, so if either throws, no array has been opened
        // yet.
        toolkit& tk = native<toolkit>(java, owner);
        memorypool& memory = native<memorypool>(java, pool);
        // The holders last to the end of this one expression.
        // clang-format off
        return std::make_unique<model>(tk, memory, modelarrays{
            vertexcount, boundscount, ints(java, x), ints(java, y), ints(java, z),
            ints(java, vertexlabels), words(java, vertexmasks),
            facecount, words(java, a), words(java, b), words(java, c),
            bytes(java, types), bytes(java, priorities), bytes(java, alphas), bytes(java, facespaces),
            words(java, colours), words(java, textureids), ints(java, facelabels),
            u8(defaultpriority), words(java, facemasks),
            {spacecount, signedbytes(java, spacetypes), shorts(java, p0), shorts(java, p1), shorts(java, p2),
             ints(java, k0), ints(java, k1), ints(java, k2), signedbytes(java, angles), signedbytes(java, rotations),
             ints(java, o0), ints(java, o1), ints(java, o2)},
            ints(java, exportindices), exporttriangles, exportpoints,
            u32(functionmask), u32(buildflags), ambient, contrast, ints(java, billboards)});
        // clang-format on
    });
}

void JNICALL Java_xa_p(JNIEnv* env, jobject self) { finalize<model>(env, self); }

// ---- Copies and the function mask ----

void JNICALL Java_xa_SA(JNIEnv* env, jobject self, jobject target, jobject cache, jint mask, jboolean sparetypes,
                        jboolean prelight) {
    // The target and the cache are held as well as the model itself, because the copy involves all
    // three. A nested call that wants to hold one of them in the meantime gets an
    // IllegalStateException.
    heldmethod<model>(env, self, [=](model& m, frame& java) {
        m.copy(held<model>(java, target), held<model>(java, cache), mask, istrue(sparetypes), istrue(prelight));
    });
}

void JNICALL Java_xa_D(JNIEnv* env, jobject self, jint mask) {
    // Goes through the model's own setter instead of writing the field, and holds the model for
    // the change. Reading the mask back is a plain field read and takes no hold.
    heldmethod<model>(env, self, [=](model& m) { m.setfunctionmask(mask); });
}

jint JNICALL Java_xa_RA(JNIEnv* env, jobject self) {
    return method<model>(env, self, [](model& m) { return jint(m.functionmask); });
}

// ---- Animation ----

jboolean JNICALL Java_xa_h(JNIEnv* env, jobject self) {
    // The model's yes or no is passed back unchanged. An exception also gives false, so Java sees
    // the exception and not the value.
    return heldmethod<model>(env, self, [](model& m) { return m.beginanimation(); });
}

void JNICALL Java_xa_KA(JNIEnv* env, jobject self) {
    heldmethod<model>(env, self, [](model& m) { m.endanimation(); });
}

void JNICALL Java_xa_va(JNIEnv* env, jobject self, jint type, jintArray labels, jint a, jint b, jint c, jint axisorder,
                        jboolean normals) {
    heldmethod<model>(env, self, [=](model& m, frame& java) {
        // The labels are a temporary that ends when animate returns: the model may read them
        // during the call but must not keep a pointer to them.
        m.animate({type, a, b, c}, criticalarray<const i32>(java, labels), axisorder, istrue(normals));
    });
}

void JNICALL Java_xa_aa(JNIEnv* env, jobject self, jint type, jintArray labels, jint a, jint b, jint c,
                        jboolean normals, jint mask, jintArray coordinates) {
    heldmethod<model>(env, self, [=](model& m, frame& java) {
        // Opened as a local before the labels and closed after them. JNI allows no other JNI calls
        // while a critical array is open, so the ordinary array has to be fetched first; moving it
        // into the argument list would leave the order of the two to chance.
        const ints entries(java, coordinates);
        m.animatemasked({type, a, b, c}, criticalarray<const i32>(java, labels), istrue(normals), mask, entries);
    });
}

void JNICALL Java_xa_za(JNIEnv* env, jobject self, jint type, jint a, jint b, jint c) {
    // No labels are given, so unlike the two animation calls above this one does not name any part
    // of the model.
    heldmethod<model>(env, self, [=](model& m) { m.transformall({type, a, b, c}); });
}

// ---- Edits ----

void JNICALL Java_xa_q(JNIEnv* env, jobject self, jint find, jint replace) {
    // The constructor reads colours as 16-bit values, so both arguments are cut to match: a find
    // of -1 is the same as 65535, and 65536 is the same as 0.
    heldmethod<model>(env, self, [=](model& m) { m.recolour(u16(find), u16(replace)); });
}

void JNICALL Java_xa_u(JNIEnv* env, jobject self, jint find, jint replace) {
    heldmethod<model>(env, self, [=](model& m) { m.retexture(u16(find), u16(replace)); });
}

void JNICALL Java_xa_W(JNIEnv* env, jobject self, jint angle) { rotate(env, self, &model::rotate, AXIS_X, angle); }
void JNICALL Java_xa_ma(JNIEnv* env, jobject self, jint angle) { rotate(env, self, &model::rotate, AXIS_Y, angle); }
void JNICALL Java_xa_K(JNIEnv* env, jobject self, jint angle) { rotate(env, self, &model::rotate, AXIS_Z, angle); }

void JNICALL Java_xa_o(JNIEnv* env, jobject self, jint angle) {
    // Same axis and angle handling as the plain rotation, but through the model's other function.
    // The caller chooses between them by the entry point it uses.
    rotate(env, self, &model::rotatewithnormals, AXIS_X, angle);
}

void JNICALL Java_xa_C(JNIEnv* env, jobject self, jint angle) {
    rotate(env, self, &model::rotatewithnormals, AXIS_Y, angle);
}

void JNICALL Java_xa_i(JNIEnv* env, jobject self, jint angle) {
    rotate(env, self, &model::rotatewithnormals, AXIS_Z, angle);
}

void JNICALL Java_xa_a(JNIEnv* env, jobject self, jint dx, jint dy, jint dz) {
    heldmethod<model>(env, self, [=](model& m) { m.translate(dx, dy, dz); });
}

void JNICALL Java_xa_L(JNIEnv* env, jobject self) {
    heldmethod<model>(env, self, [](model& m) { m.mirror(); });
}

void JNICALL Java_xa_n(JNIEnv* env, jobject self, jint sx, jint sy, jint sz) {
    heldmethod<model>(env, self, [=](model& m) { m.scale(sx, sy, sz); });
}

// ---- Bounds and lighting ----

jint JNICALL Java_xa_k(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::xzradius); }
jint JNICALL Java_xa_g(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::radius); }
jint JNICALL Java_xa_ta(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::minx); }
jint JNICALL Java_xa_MA(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::maxx); }
jint JNICALL Java_xa_B(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::miny); }
jint JNICALL Java_xa_l(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::maxy); }
jint JNICALL Java_xa_Z(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::minz); }
jint JNICALL Java_xa_S(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::maxz); }

// Returns null when the model gives no bounds for this placement, so the Java caller has to test
// the result before indexing it.
jintArray JNICALL Java_xa_sa(JNIEnv* env, jobject self, jobject placement, jint divisor) {
    return method<model>(env, self, [=](model& m, frame& java) {
        const auto range = m.screenbounds(native<ownedmatrix>(java, placement), divisor);
        // std::apply spreads the values into the initialiser list, so the array's length and order
        // follow from what screenbounds returns. A value added there would lengthen the Java array
        // too.
        return range ? std::apply([&](auto... values) { return newints(java, {values...}); }, *range) : nullptr;
    });
}

void JNICALL Java_xa_X(JNIEnv* env, jobject self, jint ambient) {
    // Stores the number and starts no other work here; the getter below returns it exactly as it
    // was set. Contrast is handled the same way.
    method<model>(env, self, [=](model& m) { m.ambient = ambient; });
}

void JNICALL Java_xa_A(JNIEnv* env, jobject self, jint contrast) {
    method<model>(env, self, [=](model& m) { m.contrast = contrast; });
}

jint JNICALL Java_xa_Y(JNIEnv* env, jobject self) {
    return method<model>(env, self, [](model& m) { return m.ambient; });
}

jint JNICALL Java_xa_pa(JNIEnv* env, jobject self) {
    return method<model>(env, self, [](model& m) { return m.contrast; });
}

// ---- Terrain ----

void JNICALL Java_xa_da(JNIEnv* env, jobject self, jint mode, jint b, jobject land, jobject second, jint x, jint y,
                        jint z) {
    // Without a ground there is nothing to fit to, and the call ends before a frame is entered: no
    // exception is raised, and neither the model nor the second ground is looked up.
    if (!land) return;
    heldmethod<model>(env, self, [=](model& m, frame& java) {
        // The first ground is required and is held for the whole fit along with the model. The
        // second may be missing, and the model then receives a null pointer for it.
        m.fittoground(held<ground>(java, land), mode, b, optionalpeer<ground>(java, second), x, y, z);
    });
}

jobject JNICALL Java_xa_EA(JNIEnv* env, jobject self, jobject reuse) {
    return heldmethod<model>(env, self, [=](model& m, frame& java) {
        // Follows the same three steps as the ground's shadow: offer the old one, let the model
        // fill the slot, then turn the slot into the Java object to return. The slot must not be
        // handed to shadowpeer before getshadow has run.
        shadowslot slot = offershadow(java, reuse);
        m.getshadow(slot);
        return shadowpeer(java, slot, reuse, *m.toolkit);
    });
}
