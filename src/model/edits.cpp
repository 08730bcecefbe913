// Lasting changes to a model's shape and colours. Each drops what it makes stale.
#include <cmath>

#include "model/model.h"

namespace velk {
namespace {

// Needs the three bits in a row, in the order of the axes.
constexpr u32 transformbit(axis along) { return FM_TRANSFORM_X << along; }
// A turn leaves the coordinate along its own axis alone, so a turn about y needs only the bits for
// x and z.
constexpr u32 rotationbits(axis about) { return FM_TRANSFORM_MASK & ~transformbit(about); }

// The bits for those of the three values that would change something.
u32 transformbits(const std::array<i32, 3>& values, i32 neutral) {
    // A move by (0, 5, 0) asks for the y bit alone. One by (0, 0, 0) asks for none, though require
    // still checks the arrays.
    u32 bits = 0;
    for (const axis along : AXES) bits |= values[along] == neutral ? 0 : transformbit(along);
    return bits;
}

// Quarter turns about y are exact, which the sine table is not.
modelturn turnabout(axis about, i32 angle) {
    // The pairs are sine, then cosine. Only these exact angles match: a negative angle, or one
    // past a full turn, goes through the table.
    if (about == AXIS_Y && angle == FULL_TURN / 4) return {about, {1, 0}};
    if (about == AXIS_Y && angle == FULL_TURN / 2) return {about, {0, -1}};
    if (about == AXIS_Y && angle == FULL_TURN / 4 * 3) return {about, {-1, 0}};
    return {about, turn::by(angle)};
}

// The elements in use of an array that may be null.
std::span<vec4f> inuse(const allocatedarray<vec4f>& array, i32 count) { return array.items().first(array ? count : 0); }

}  // namespace

void model::rotate(axis about, i32 angle) {
    require(rotationbits(about));
    const modelturn by = turnabout(about, angle);
    for (vec4f& p : vertices()) by.apply(p);
    dropnormals();
}

void model::rotatewithnormals(axis about, i32 angle) {
    require(rotationbits(about) | FM_TRANSFORM_NORMALS);
    // Comes after the check, so the right to transform normals is needed even by a model that has
    // none.
    if (!normals) return rotate(about, angle);
    const modelturn by = turnabout(about, angle);
    for (const std::span<vec4f> points : {vertices(), inuse(normals, boundscount), inuse(facenormals, facecount)}) {
        for (vec4f& p : points) by.apply(p);
    }
    boundsvalid = false;
    litcolours.release();
}

void model::translate(i32 dx, i32 dy, i32 dz) {
    require(transformbits({dx, dy, dz}, 0));
    // Moving changes no direction, so normals and lit colours stay valid and only the bounds go
    // stale.
    for (vec4f& p : vertices()) p.xyz() = p + vec3f::of(dx, dy, dz);
    boundsvalid = false;
}

void model::mirror() {
    require(FM_MIRROR);
    for (const std::span<vec4f> points :
         {vertices(), inuse(normals, boundscount), inuse(sharednormals, boundscount), inuse(facenormals, facecount)}) {
        for (vec4f& p : points) p.z = -p.z;
    }
    // Mirroring reverses the winding of each face, and exchanging two corners restores it. The
    // handles are swapped, not the contents, because model::copy leaves these arrays shared with
    // the source.
    std::swap(faceb, facec);
    std::swap(texcoordb, texcoordc);
    boundsvalid = false;
    litcolours.release();
}

void model::scale(i32 sx, i32 sy, i32 sz) {
    const std::array scales = {sx, sy, sz};
    require(transformbits(scales, UNIT_SCALE));
    for (const axis along : AXES) {
        // An axis at unit scale is not rounded either, so its fractions survive.
        if (scales[along] == UNIT_SCALE) continue;
        const double factor = float(scales[along]) * PER_UNIT_SCALE;
        // Rounds down, not towards 0: a factor of 0.5 takes 5 to 2, but -5 to -3.
        for (vec4f& p : vertices()) p[along] = float(std::floor(p[along] * factor));
    }
    boundsvalid = false;
}

void model::recolour(u16 find, u16 replace) {
    require(FM_RECOLOUR);
    // Stops at facecount because an array taken from a cache may be longer than the model needs.
    std::ranges::replace(fhsl.items().first(facecount), find, replace);
    litcolours.release();
}

void model::retexture(u16 find, u16 replace) {
    require(FM_RETEXTURE);
    if (!textureids) return;
    const texturedesc before = toolkit->describe(find), after = toolkit->describe(replace);
    std::ranges::replace(textureids.items().first(texturedfacecount), find, replace);
    // Textures that agree in tint and brightness light alike, so the lit colours can stay.
    if (before.tint != after.tint || before.brightness != after.brightness) litcolours.release();
}

}  // namespace velk
