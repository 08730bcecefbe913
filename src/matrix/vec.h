// Points and directions. Float sums depend on their order, so each order in use has its own name.
#pragma once

#include <algorithm>
#include <cmath>

#include "matrix/trigtables.h"
#include "util/types.h"

namespace velk {

struct vec3f {
    float x = 0, y = 0, z = 0;

    static vec3f of(i32 x, i32 y, i32 z) { return {float(x), float(y), float(z)}; }

    float& operator[](axis a) { return a == AXIS_X ? x : a == AXIS_Y ? y : z; }
    float operator[](axis a) const { return a == AXIS_X ? x : a == AXIS_Y ? y : z; }
};

inline vec3f operator+(const vec3f& a, const vec3f& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vec3f operator-(const vec3f& a, const vec3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vec3f operator*(const vec3f& a, float f) { return {a.x * f, a.y * f, a.z * f}; }

inline float dot(const vec3f& a, const vec3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float dotzyx(const vec3f& a, const vec3f& b) { return a.z * b.z + a.y * b.y + a.x * b.x; }

inline vec3f cross(const vec3f& a, const vec3f& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Summed in double precision.
inline float length(const vec3f& v) {
    return float(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}

// Axis by axis; where b is NaN, a.
inline vec3f lowest(const vec3f& a, const vec3f& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
inline vec3f highest(const vec3f& a, const vec3f& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The element of position and normal arrays, which the batch transforms read as one vector.
struct alignas(16) vec4f : vec3f {
    float w = 0;

    vec3f& xyz() { return *this; }
    void add(const vec4f& other) { *this = {*this + other, w + other.w}; }
};

}  // namespace velk
