// Java class qa.
#include "matrix/matrix.h"

#include <optional>

#include "jni/arrays.h"
#include "jni/peer.h"
#include "peers/qa.h"
#include "util/arithmetic.h"

using namespace velk;

namespace {

using mapping = vec3f (matrix::*)(const vec3f&) const;

// Replaces the whole matrix, so nothing of its earlier rotation or translation is left. The entry
// points that build a fresh value from plain numbers share it.
void assign(JNIEnv* env, jobject self, const matrix& value) {
    method<ownedmatrix>(env, self, [&](ownedmatrix& m) { m.set(value); });
}

// Turns the matrix as it stands, so repeated calls add up, whereas the setters that go through
// assign start afresh.
void rotate(JNIEnv* env, jobject self, axis about, jint angle) {
    method<ownedmatrix>(env, self, [=](matrix& m) { m.rotate(about, angle); });
}

// Maps the given point, or without one the point in the array, into the array.
void mappoint(JNIEnv* env, jobject self, mapping map, std::optional<vec3f> point, jintArray array) {
    method<ownedmatrix>(env, self, [=](const matrix& m, frame& java) {
        const criticalarray<i32> holder(java, array);
        const std::span<i32> xyz = holder;
        // Has to come before the elements are touched. It matters even when a point is given,
        // because the argument of value_or is evaluated either way and reads all three elements.
        requirelength(xyz, 3, "point");
        const vec3f result = (m.*map)(point.value_or(vec3f::of(xyz[0], xyz[1], xyz[2])));
        // Written only once the whole result is known. The array may be the source of the point,
        // and storing x early would spoil the input for y and z.
        for (const axis a : AXES) xyz[a] = truncated(result[a]);
    });
}

}  // namespace

void JNICALL Java_qa_pa(JNIEnv* env, jobject self) {
    construct<ownedmatrix>(env, self, [](frame& /*java*/) { return std::make_unique<ownedmatrix>(); });
}

void JNICALL Java_qa_p(JNIEnv* env, jobject self) { finalize<ownedmatrix>(env, self); }

// ---- Setting ----

void JNICALL Java_qa_v(JNIEnv* env, jobject self) { assign(env, self, matrix()); }
void JNICALL Java_qa_g(JNIEnv* env, jobject self, jint angle) { assign(env, self, matrix::rotation(AXIS_X, angle)); }
void JNICALL Java_qa_ca(JNIEnv* env, jobject self, jint angle) { assign(env, self, matrix::rotation(AXIS_Y, angle)); }
void JNICALL Java_qa_A(JNIEnv* env, jobject self, jint angle) { assign(env, self, matrix::rotation(AXIS_Z, angle)); }

void JNICALL Java_qa_U(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    // Starts from the same default matrix that the plain reset assigns, then puts in the
    // translation, so any rotation the Java object had is dropped.
    matrix move;
    move.settranslation(vec3f::of(x, y, z));
    assign(env, self, move);
}

void JNICALL Java_qa_YA(JNIEnv* env, jobject self, jint x, jint y, jint z, jint pitch, jint yaw, jint roll) {
    assign(env, self, matrix::fromangles(x, y, z, pitch, yaw, roll));
}

void JNICALL Java_qa_P(JNIEnv* env, jobject self, jint eyex, jint eyey, jint eyez, jint x, jint y, jint z, jint upx,
                       jint upy, jint upz) {
    assign(env, self, matrix::lookat(vec3f::of(eyex, eyey, eyez), vec3f::of(x, y, z), vec3f::of(upx, upy, upz)));
}

void JNICALL Java_qa_ha(JNIEnv* env, jobject self, jobject source) {
    // Takes the value of another matrix object. The source is looked up inside the frame, so if
    // that fails, this matrix keeps its old value.
    method<ownedmatrix>(env, self, [=](ownedmatrix& m, frame& java) { m.set(native<ownedmatrix>(java, source)); });
}

void JNICALL Java_qa_k(JNIEnv* env, jobject self, jobject outer, jobject inner) {
    method<ownedmatrix>(env, self, [=](ownedmatrix& m, frame& java) {
        // The product is complete before set stores it, so this same object may also be passed as
        // outer or inner.
        m.set(matrix::multiply(native<ownedmatrix>(java, outer), native<ownedmatrix>(java, inner)));
    });
}

// ---- Moving on ----

void JNICALL Java_qa_ea(JNIEnv* env, jobject self, jint angle) { rotate(env, self, AXIS_X, angle); }
void JNICALL Java_qa_EA(JNIEnv* env, jobject self, jint angle) { rotate(env, self, AXIS_Y, angle); }
void JNICALL Java_qa_d(JNIEnv* env, jobject self, jint angle) { rotate(env, self, AXIS_Z, angle); }

void JNICALL Java_qa_W(JNIEnv* env, jobject self, jint dx, jint dy, jint dz) {
    // Adds to the present translation instead of replacing it: a matrix at (10, 0, 0) moved by (5,
    // 0, -2) ends at (15, 0, -2).
    method<ownedmatrix>(env, self, [=](matrix& m) { m.settranslation(vec3f::of(dx, dy, dz) + m.translation()); });
}

// ---- Points ----

void JNICALL Java_qa_KA(JNIEnv* env, jobject self, jintArray point) {
    // With no point given, the array is both input and output, and its old coordinates are
    // overwritten.
    mappoint(env, self, &matrix::applyzyx, std::nullopt, point);
}

void JNICALL Java_qa_wa(JNIEnv* env, jobject self, jintArray point) {
    mappoint(env, self, &matrix::unapplyzyx, std::nullopt, point);
}

void JNICALL Java_qa_oa(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    // Here the array only receives the result. What it held before has no effect, but it still
    // needs room for three values.
    mappoint(env, self, &matrix::applyzyx, vec3f::of(x, y, z), out);
}

void JNICALL Java_qa_K(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    // Differs from the call above only in the mapping chosen; the point and the array are treated
    // the same way.
    mappoint(env, self, &matrix::linearzyx, vec3f::of(x, y, z), out);
}
