// Normals, lit colours and bounds: each is made when it is first needed, and kept until an edit drops it.
#include "toolkit/lighting.h"

#include <cmath>

#include "model/model.h"
#include "util/colour.h"

namespace velk {
namespace {

// The strength of the directional light is one of these over the model's contrast.
constexpr float SMOOTH_CONTRAST = 768, FLAT_CONTRAST = 512;

i16 radiusof(float squared) { return i16(truncated(std::sqrt(double(squared)) + double(0.99F))); }

}  // namespace

// ---- Normals ----

// A vertex gets the mean of the unit normals of its smooth faces, which is not itself of unit length.
void model::computenormals() {
    const allocatedarray<vec4f> byvertex = manager->allocatezeroed<vec4f>(boundscount);
    facenormals = manager->allocatezeroed<vec4f>(facecount);
    normals = byvertex;
    for (i32 face = 0; face < facecount; face++) {
        const auto [a, b, c] = corners(face);
        vec3f normal = cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (const float size = length(normal); size != 0) normal = normal * (1 / size);
        if (facetype(face) == FACE_FLAT) facenormals[face] = {normal, 1};
        if (facetype(face) != FACE_SMOOTH) continue;
        for (const u32 vertex : {a, b, c}) normals[vertex].add({normal, 1});
    }
    for (vec4f& sum : normals.items()) {
        if (sum.w != 0) sum = {sum * (1 / sum.w), 1};
    }
}

// A model that also serves as a cache may have been handed one of the two arrays without the other.
void model::ensurenormals() {
    if (manager.get() && !(normals && facenormals)) computenormals();
}

void model::dropnormals() {
    normals.release();
    sharednormals.release();
    facenormals.release();
    boundsvalid = false;
    if (buildflags & MODELBUILD_POINTLIGHTS) computenormals();
}

// ---- Colours ----

u32 model::facecolour(u16 texture, u16 hsl) const {
    const u32 colour = dimmedcolour(hsl, ambient);
    if (texture == TEXTURE_NONE) return colour;
    const texturedesc desc = toolkit->describe(texture);
    return texturetint(colour, desc.tint, desc.brightness, ambient);
}

// Colours that exist are overwritten, for the copies that share them too.
void model::relight() {
    const velk::toolkit& tk = *toolkit;
    const float smooth = 1 / float(contrast) * SMOOTH_CONTRAST, flat = 1 / float(contrast) * FLAT_CONTRAST;
    ensurenormals();
    const allocatedarray<cornercolours> lit = litcolours ? litcolours : manager->allocate<cornercolours>(facecount);
    for (i32 face = 0; face < facecount; face++) {
        const u32 base = facecolour(face < texturedfacecount ? textureids[face] : TEXTURE_NONE, fhsl[face]);
        const auto light = [&](const vec4f& normal, float strength) {
            return withalpha(lightvertex(tk, normal, base, strength), 255 - facealpha(face));
        };
        if (facetype(face) == FACE_SMOOTH) {
            const auto [a, b, c] = corners(face);
            lit[face] = {light(vertexnormal(a), smooth), light(vertexnormal(b), smooth),
                         light(vertexnormal(c), smooth)};
        } else {
            lit[face].fill(facetype(face) == FACE_FLAT ? light(facenormals[face], flat) : 0);
        }
    }
    litcolours = lit;
    if (!(functionmask & FM_KEEPHSL_MASK)) fhsl.release();
}

void model::ensurelit() {
    if (manager.get() && !litcolours) relight();
}

// ---- Bounds ----

void model::computebounds() {
    vec3f low = {INT16_MAX, INT16_MAX, INT16_MAX}, high = {INT16_MIN, INT16_MIN, INT16_MIN};
    float flatsquared = 0, squared = 0;
    for (const vec3f& p : meshvertices()) {
        low = lowest(low, p);
        high = highest(high, p);
        flatsquared = std::max(flatsquared, p.z * p.z + p.x * p.x);
        squared = std::max(squared, p.y * p.y + (p.z * p.z + p.x * p.x));
    }
    const auto whole = [](float at) { return i16(truncated(at)); };
    box = {radiusof(flatsquared), radiusof(squared), whole(low.x), whole(high.x),
           whole(low.y),          whole(high.y),     whole(low.z), whole(high.z)};
    boundsvalid = true;
}

const modelbounds& model::bounds() {
    requirearrays();
    if (!boundsvalid) computebounds();
    return box;
}

}  // namespace velk
