#pragma once

#include <array>

#include "matrix/trigtables.h"
#include "matrix/vec.h"
#include "util/link.h"

namespace velk {

// An affine transform, the identity by default. The first three rows hold the diagonals of the linear part and the
// fourth the translation, so that a point is transformed by three lane-wise products and two lane rotations.
struct matrix {
    std::array<std::array<float, 4>, 4> rows = {{{1, 1, 1, 0}}};

    // The weight of input axis `in` in output axis `out`.
    float& at(axis out, axis in) { return rows[(3 + out - in) % 3][out]; }
    float at(axis out, axis in) const { return rows[(3 + out - in) % 3][out]; }
    vec3f row(axis out) const { return {at(out, AXIS_X), at(out, AXIS_Y), at(out, AXIS_Z)}; }
    vec3f column(axis in) const { return {at(AXIS_X, in), at(AXIS_Y, in), at(AXIS_Z, in)}; }
    vec3f translation() const { return {rows[3][0], rows[3][1], rows[3][2]}; }
    void settranslation(const vec3f& t) { rows[3] = {t.x, t.y, t.z, 0}; }

    static matrix fromrows(const vec3f& x, const vec3f& y, const vec3f& z, const vec3f& translation = {});
    static matrix rotation(axis about, i32 angle);
    // The view from (x, y, z) with the given pitch, yaw and roll: the inverse of placing an object there.
    static matrix fromangles(i32 x, i32 y, i32 z, i32 pitch, i32 yaw, i32 roll);
    static matrix lookat(const vec3f& eye, const vec3f& target, const vec3f& up);
    // `inner` first, then `outer`.
    static matrix multiply(const matrix& outer, const matrix& inner);

    // Adds a rotation after the present transform.
    void rotate(axis about, i32 angle);
    // The linear part mirrored in its diagonal, which undoes a rotation; no translation.
    matrix transposed() const { return fromrows(column(AXIS_X), column(AXIS_Y), column(AXIS_Z)); }

    // Summed in the order x, y, z, translation.
    vec3f linear(const vec3f& p) const { return {dot(row(AXIS_X), p), dot(row(AXIS_Y), p), dot(row(AXIS_Z), p)}; }
    vec3f apply(const vec3f& p) const { return linear(p) + translation(); }

    // Summed in the order z, y, x, translation, as the single points that Java asks about are.
    vec3f linearzyx(const vec3f& p) const {
        return {dotzyx(row(AXIS_X), p), dotzyx(row(AXIS_Y), p), dotzyx(row(AXIS_Z), p)};
    }
    vec3f applyzyx(const vec3f& p) const { return linearzyx(p) + translation(); }
    vec3f unapplyzyx(const vec3f& p) const { return transposed().linearzyx(p - translation()); }
};

// A matrix that Java owns, and that a toolkit may follow as its camera.
struct ownedmatrix : matrix, linkable {
    void set(const matrix& value) { rows = value.rows; }
};

}  // namespace velk
