// Points and directions. Float sums depend on their order, so each order in use has its own name.
#pragma once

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

// The element of position and normal arrays, which the batch transforms read as one vector.
struct alignas(16) vec4f : vec3f {
    float w = 0;

    vec3f& xyz() { return *this; }
};

}  // namespace velk
