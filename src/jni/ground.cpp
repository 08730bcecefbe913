// Java class fa.
#include "ground/ground.h"

#include "jni/arrays.h"
#include "jni/peer.h"
#include "jni/shadow.h"
#include "peers/fa.h"

using namespace velk;

namespace {

// A square array of arrays, row after row.
void flatten(const jvm& java, jobjectArray rows, i32 side, const fixedarray<i32>& flat) {
    // The outer index picks the row, so the value at [x][z] lands at x * side + z. With a side of
    // 3, row 2 fills entries 6 to 8.
    for (i32 x = 0; x < side; x++) {
        // The row's local reference ends with each step, so a large array does not pile up one
        // reference per row.
        const localref<jintArray> row(java, java->GetObjectArrayElement(rows, x));
        java->GetIntArrayRegion(row.get(), 0, side, reinterpret_cast<jint*>(&flat[x * side]));
        // Checked after each row, because the next step makes JNI calls again and those must not
        // run with an exception pending.
        java.checkexception();
    }
}

using shadowchange = void (ground::*)(i32, i32, i32, const shadow&);

// Adding and removing differ only in the member function passed as `change`. Where there is no
// shadow to apply, the ground is left as it was and no exception is raised here.
void changeshadows(JNIEnv* env, jobject self, shadowchange change, jobject peer, jint x, jint y, jint z) {
    heldmethod<ground>(env, self, [=](ground& land, frame& java) {
        if (const shadow* const cast = optionalpeer<shadow>(java, peer)) (land.*change)(x, y, z, *cast);
    });
}

}  // namespace

void JNICALL Java_fa_i(JNIEnv* env, jobject self, jobject owner, jobject pool, jint sizex, jint sizez,
                       jobjectArray heights, jobjectArray shading, jint tilesize, jint /*unused*/, jint flags) {
    construct<ground>(env, self, [=](frame& java) {
        toolkit& tk = native<toolkit>(java, owner);
        memorypool& memory = native<memorypool>(java, pool);
        requiresize(sizex, "sizeX");
        // Only square grounds are accepted, which is why sizex alone goes to the constructor
        // below.
        if (sizez != sizex) throwargument("sizeZ", "differs from sizeX");
        // There is one more vertex than there are tiles along each edge: a sizeX of 64 needs 65
        // rows of 65 values, 4225 in all. Widening before the addition keeps the sum from
        // overflowing at the largest int.
        const i64 side = i64(sizex) + 1;
        // Both arrays are checked before anything is allocated or copied, since flatten takes
        // `side` rows of `side` values for granted.
        requirerows(java, heights, side, side, "heights");
        requirerows(java, shading, side, side, "shading");
        const fixedarray<i32> flatheights(side * side), flatshading(side * side);
        flatten(java, heights, i32(side), flatheights);
        flatten(java, shading, i32(side), flatshading);
        // The flat copies are locals that end with this lambda, so the ground must not keep
        // pointers into them.
        return std::make_unique<ground>(tk, memory, sizex, flatheights.items(), flatshading.items(), tilesize, flags);
    });
}

void JNICALL Java_fa_p(JNIEnv* env, jobject self) { finalize<ground>(env, self); }

// ---- Heights ----

jint JNICALL Java_fa_ca(JNIEnv* env, jobject self, jint x, jint z) {
    // The two height queries take the ground through method and not heldmethod, as they only read
    // from it.
    return method<ground>(env, self, [=](ground& land) { return land.heightat(x, z); });
}

jint JNICALL Java_fa_ua(JNIEnv* env, jobject self, jint x, jint z) {
    return method<ground>(env, self, [=](ground& land) { return land.vertexheight(x, z); });
}

// ---- Tiles ----

void JNICALL Java_fa_qa(JNIEnv* env, jobject self, jint x, jint z, jint shade) {
    heldmethod<ground>(env, self, [=](ground& land) { land.raiseshade(x, z, shade); });
}

void JNICALL Java_fa_pa(JNIEnv* env, jobject self, jint x, jint z, jintArray cornerx, jintArray lift, jintArray cornerz,
                        jintArray depth, jintArray colour, jintArray mapcolour, jintArray texture, jintArray scale,
                        jint depthcolour, jint depthscale, jint /*unused*/, jboolean castshadow) {
    heldmethod<ground>(env, self, [=](ground& land, frame& java) {
        // Each holder made by this helper is a temporary within the buildtile call below. All
        // eight last until that call returns and no longer, so the ground has to copy whatever it
        // wants to keep of a tile.
        const auto ints = [&](jintArray array) { return javaarray<const i32>(java, array); };
        land.buildtile(x, z,
                       {ints(cornerx), ints(lift), ints(cornerz), ints(depth), ints(colour), ints(mapcolour),
                        ints(texture), ints(scale), u32(depthcolour), u32(depthscale), istrue(castshadow)});
    });
}

void JNICALL Java_fa_aa(JNIEnv* env, jobject self) {
    heldmethod<ground>(env, self, [](ground& land) { land.dropbuilddata(); });
}

// ---- Point lights ----

void JNICALL Java_fa_a(JNIEnv* env, jobject self, jint key, jint x, jint y, jint z, jint radius, jint colour,
                       jintArray sides) {
    // The key is the caller's own name for the light, and removelight later takes the same key.
    // The sides can be read only while addlight runs.
    heldmethod<ground>(env, self, [=](ground& land, frame& java) {
        land.addlight(key, x, y, z, radius, colour, javaarray<const i32>(java, sides));
    });
}

void JNICALL Java_fa_G(JNIEnv* env, jobject self, jfloatArray intensities) {
    method<ground>(env, self, [=](ground& land, frame& java) {
        land.setlightintensities(criticalarray<const float>(java, intensities));
    });
}

void JNICALL Java_fa_N(JNIEnv* env, jobject self, jint key) {
    heldmethod<ground>(env, self, [=](ground& land) { land.removelight(key); });
}

// ---- Shadows ----

jobject JNICALL Java_fa_OA(JNIEnv* env, jobject self, jint x, jint z, jobject reuse) {
    return heldmethod<ground>(env, self, [=](ground& land, frame& java) {
        // The slot carries the whole exchange: it starts from the shadow offered for reuse,
        // makeshadow fills it, and shadowpeer turns it into the object to return. The order is
        // fixed, as each step needs what the one before left in the slot.
        shadowslot slot = offershadow(java, reuse);
        land.makeshadow(x, z, slot);
        return shadowpeer(java, slot, reuse, *land.toolkit);
    });
}

void JNICALL Java_fa_H(JNIEnv* env, jobject self, jobject cast, jint x, jint y, jint z, jint /*unused*/,
                       jint /*unused*/) {
    changeshadows(env, self, &ground::addshadow, cast, x, y, z);
}

void JNICALL Java_fa_ba(JNIEnv* env, jobject self, jobject cast, jint x, jint y, jint z, jint /*unused*/,
                        jint /*unused*/) {
    changeshadows(env, self, &ground::removeshadow, cast, x, y, z);
}
