// A 3D mesh with all that it takes to light, animate, edit, pick and draw it. Each group of operations below is defined
// in the file that its heading names. An operation that the function mask does not allow raises IllegalStateException.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "ground/ground.h"
#include "model/mesh.h"
#include "model/modelarrays.h"
#include "model/particles.h"
#include "raster/rendercontext.h"

namespace velk {

// Models that were not culled, modulo 2^32.
extern u32 modeldrawcount;

constexpr i32 ANIM_ORIGIN = 0, ANIM_TRANSLATE = 1, ANIM_ROTATE = 2, ANIM_SCALE = 3, ANIM_ALPHA = 5, ANIM_COLOUR = 7;
constexpr i32 ANIM_BILLBOARD_TRANSLATE = 8, ANIM_BILLBOARD_ROTATE = 9, ANIM_BILLBOARD_SCALE = 10;

// The scale that leaves a size as it is.
constexpr i32 UNIT_SCALE = 128;
constexpr float PER_UNIT_SCALE = 1.0F / UNIT_SCALE;

constexpr i32 FIT_DRAPE = 1, FIT_BEND = 2, FIT_TILT = 3, FIT_HANG = 4, FIT_SPAN = 5;

// As a divisor: every point is projected by its own depth.
constexpr i32 PERSPECTIVE = -1;

struct animationstep {
    i32 type = 0;
    i32 a = 0, b = 0, c = 0;
};

class model;

// Null entries are skipped.
using modellist = allocatedarray<model*>;

class model : public mesh, immovable {
public:
    // Empty, to serve as the target or the cache of a copy.
    explicit model(velk::toolkit& owner) : toolkit(owner) {}

    // ---- builder.cpp, mapping.cpp ----

    model(velk::toolkit& owner, memorymanager& pool, const modelarrays& from);

    // ---- lighting.cpp ----

    const modelbounds& bounds();

    // ---- copy.cpp ----

    // What `mask` allows to change goes into the cache's blocks, and the rest is shared.
    void copy(model& target, model& cache, u32 mask, bool sparetypes, bool prelight);
    void setfunctionmask(u32 mask);
    // Makes this empty model one that can only be drawn, and shows all the parts.
    void merge(memorymanager& pool, const modellist& parts);

    // ---- animation.cpp ----

    // False for a model without vertex labels.
    bool beginanimation();
    // Rotations go about z, x and y, or with an odd `axisorder` about x, z and y.
    void animate(const animationstep& step, std::span<const i32> labels, i32 axisorder, bool turnnormals);
    // Only members whose mask shares a bit with `mask`. The optional frame has 15 fraction bits.
    void animatemasked(const animationstep& step, std::span<const i32> labels, bool turnnormals, u32 mask,
                       std::span<const i32> frame);
    void transformall(const animationstep& step);
    void endanimation();

    // ---- edits.cpp ----

    void rotate(axis about, i32 angle);
    void rotatewithnormals(axis about, i32 angle);
    void translate(i32 dx, i32 dy, i32 dz);
    void mirror();
    void scale(i32 sx, i32 sy, i32 sz);
    void recolour(u16 find, u16 replace);
    void retexture(u16 find, u16 replace);

    // ---- queries.cpp ----

    // Whether a point of the target lies in the screen rectangle of the bounds and, unless `boundsonly`, of a face.
    bool pick(const matrix& placement, rendercontext& rc, i32 x, i32 y, bool boundsonly);
    // Joins the normals of vertices that coincide when `other` stands at `offset`.
    void sharelight(model& other, const vec3f& offset);
    // World x, y and z of each export vertex.
    void exportvertices(const matrix& placement, std::span<i32> out) const;
    // Least and greatest x, y and depth, from the clip's corner; none without a mesh.
    std::optional<std::array<i32, 6>> screenbounds(const matrix& placement, i32 divisor) const;

    // ---- fitting.cpp ----

    void getshadow(shadowslot& slot);
    // The model stands at (x, y, z). Modes FIT_HANG and FIT_SPAN need the second ground.
    void fittoground(const ground& land, i32 mode, i32 b, const ground* second, i32 x, i32 y, i32 z);

    // ---- draw.cpp ----

    // `pickpoint`, if given, receives the two ends of the model's axis and its radius in target pixels, and 1.
    void draw(const matrix& placement, rendercontext& rc, std::span<i32> pickpoint = {}, i32 divisor = PERSPECTIVE,
              const particlearrays& particles = {});

    const link<velk::toolkit> toolkit;

private:
    friend class animator;

    // Raises NullPointerException when a pool that holds some of the arrays is gone.
    void requirearrays() const;
    void require(u32 functions, const char* message = "") const;

    void computenormals();
    void dropnormals();
    void computebounds();
    u32 facecolour(u16 texture, u16 hsl) const;
    void relight();
    void ensurenormals();
    void ensurelit();

    void tilttoground(const ground& land, i32 packed, i32 x, i32 y, i32 z);

    vec3f origin;                // the pivot of animation
    bool originpending = false;  // it has yet to be taken into a frame
    bool litstale = false;       // the animation step has changed colours
};

// Draws the models as one, their faces sorted together.
void drawmodels(toolkit& tk, const modellist& parts, const matrix& placement, rendercontext& rc,
                std::span<i32> pickpoint, i32 divisor, const particlearrays& particles);

// The exports of the models, one behind the other.
i64 exportlength(const modellist& parts);
void exportvertices(const modellist& parts, const matrix& placement, std::span<i32> out);

}  // namespace velk
