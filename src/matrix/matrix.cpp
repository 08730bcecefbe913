/*
 * Builds and combines affine transforms by naming output and input axes, so that the diagonal
 * storage of the linear part stays behind at, row and column. A view's translation is derived from
 * its finished linear part. rotate works in place, while multiply gathers its result in a fresh
 * matrix.
 */
#include "matrix/matrix.h"

#include <cmath>

#include "util/arithmetic.h"

namespace velk {
namespace {

vec3f normalised(const vec3f& v) { return v * float(1 / std::sqrt(double(dotzyx(v, v)))); }

}  // namespace

matrix matrix::fromrows(const vec3f& x, const vec3f& y, const vec3f& z, const vec3f& translation) {
    matrix m;
    for (const axis in : AXES) {
        m.at(AXIS_X, in) = x[in];
        m.at(AXIS_Y, in) = y[in];
        m.at(AXIS_Z, in) = z[in];
    }
    m.settranslation(translation);
    return m;
}

// The entry for `about` keeps the 1 of the identity. About x, p is y and q is z: an angle of
// 4,096, a quarter turn, takes (0, 1, 0) to about (0, 0, 1).
matrix matrix::rotation(axis about, i32 angle) {
    const turn t = turn::by(angle);
    const axis p = axisafter(about), q = axisbefore(about);
    matrix m;
    m.at(p, p) = m.at(q, q) = t.cos;
    m.at(p, q) = -t.sin;
    m.at(q, p) = t.sin;
    return m;
}

matrix matrix::fromangles(i32 x, i32 y, i32 z, i32 pitch, i32 yaw, i32 roll) {
    const auto [sp, cp] = turn::by(pitch);
    const auto [sq, cq] = turn::by(yaw);
    const auto [sr, cr] = turn::by(roll);
    matrix m = fromrows({sr * sp * sq + cr * cq, sr * cp, sr * sp * cq - cr * sq},
                        {cr * sp * sq - sr * cq, cr * cp, sr * sq + cr * sp * cq}, {sq * cp, -sp, cq * cp});
    m.settranslation(m.linear({float(wrapneg(x)), -float(y), -float(z)}));
    return m;
}

matrix matrix::lookat(const vec3f& eye, const vec3f& target, const vec3f& up) {
    const vec3f ahead = target - eye;
    // Needs `target` apart from `eye` and `up` not parallel to `ahead`, since a zero vector
    // normalises to NaN.
    const vec3f x = normalised(cross(up, ahead)), z = normalised(ahead), y = cross(z, x);
    return fromrows(x, y, z, {-dotzyx(x, eye), -dotzyx(y, eye), -dotzyx(z, eye)});
}

matrix matrix::multiply(const matrix& outer, const matrix& inner) {
    matrix product;
    for (const axis out : AXES) {
        for (const axis in : AXES) product.at(out, in) = dot(outer.row(out), inner.column(in));
    }
    product.settranslation(outer.apply(inner.translation()));
    return product;
}

void matrix::rotate(axis about, i32 angle) {
    const turn t = turn::by(angle);
    const axis p = axisafter(about), q = axisbefore(about);
    for (const axis in : AXES) t.apply(at(p, in), at(q, in));
    t.apply(rows[3][p], rows[3][q]);
}

}  // namespace velk
