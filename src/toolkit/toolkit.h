// The drawing context: the target and its clip, the view, the light and the fog, which every draw reads.
// toolkit.cpp keeps the state, view.cpp answers questions about single points, primitives.cpp draws in 2D.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "matrix/matrix.h"
#include "matrix/transform.h"
#include "toolkit/blendmode.h"
#include "toolkit/callbacks.h"
#include "toolkit/memorypool.h"
#include "toolkit/spanmask.h"
#include "toolkit/target.h"
#include "toolkit/texturecache.h"

namespace velk {

constexpr i32 MAX_POINTLIGHTS = 4;
constexpr float FOG_DEPTH = 255;

// The clip's edges, counted from the projection centre.
struct viewbounds {
    float left, top, right, bottom;
};

// A point in view: pixels from the clip's top-left corner, and its depth.
struct viewpoint {
    i32 x, y, z;
};

class toolkit : public linkable {
public:
    toolkit(std::unique_ptr<callbacks> client, bool withtextures);

    // ---- Target and clip. Without a target, the pixels have no size and the clip is empty. ----

    surface pixels() const { return target.pixels(); }
    rect clip() const { return target.clip(); }

    // The clip becomes the whole image and the projection centre its middle. Null takes the target from the triangle
    // routines only: everything else draws on into the last image.
    void settarget(targetimage* image);
    void resetclip() { setclip(pixels().bounds()); }
    void setclip(const rect& to);
    void narrowclip(const rect& to);

    // ---- View ----

    viewbounds bounds() const;
    // Onto target pixels, and onto pixels counted from the clip's corner as the triangle routines take them.
    projection targetprojection() const { return {near, centrex, centrey, scalex, scaley}; }
    projection clipprojection() const;

    std::optional<viewpoint> projectpoint(const vec3f& point) const;
    std::optional<viewpoint> projectpointdiv(const vec3f& point, i32 divisor) const;
    // False only when the segment is sure to be out of view.
    bool segmentvisible(const vec3f& from, const vec3f& to) const;

    // ---- Light and fog ----

    void setlight(u32 colour, float front, float back, const vec3f& direction);
    // `lights` holds x, y, z, radius and colour of each.
    void setlights(i32 count, std::span<const i32> lights, std::span<const float> intensities);
    void setfog(u32 colour, bool on);
    void startheightfog(i32 offset, u32 colour);
    void endheightfog();
    // Whether a point at that depth lies in the band of distance fog, or beyond it.
    bool infog(float depth) const { return fogrange > 0 && depth > far - fogrange; }

    // ---- Textures. These may call the client; without a cache every texture is missing. ----

    const textureentry* texture(u16 id) const { return textures ? textures->get(id) : nullptr; }
    const texturedesc* finddesc(u16 id) const { return textures ? textures->getdesc(id) : nullptr; }
    // All zero for a missing texture.
    texturedesc describe(u16 id) const {
        const texturedesc* const found = finddesc(id);
        return found ? *found : texturedesc();
    }

    // ---- 2D primitives, in target pixels ----

    void fillrect(i64 x, i64 y, i64 w, i64 h, u32 colour, i32 mode) const;
    void hline(i32 x, i32 y, i64 length, u32 colour, i32 mode) const;
    void vline(i32 x, i32 y, i64 length, u32 colour, i32 mode) const;
    void line(i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, i32 mode) const;
    void fillcircle(i32 cx, i32 cy, i32 radius, u32 colour, i32 mode) const;

    void fillspans(u32 colour, const placedmask& mask) const;
    void linemasked(i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, i32 mode, const placedmask& mask) const;
    // Stretches rows of bytes over a rectangle: colour 0 where a byte is 0, colour 1 elsewhere. Its 16.16 steps are
    // 32 bits wide and wrap for a mask of 32,768 columns or rows or more; where they would then read outside the
    // mask, nothing is drawn. Defined with the sprites.
    void drawmask(i32 x, i32 y, i32 w, i32 h, const std::array<u32, 2>& colours, std::span<const u8> mask,
                  i32 maskwidth, i32 mode) const;

    const std::unique_ptr<callbacks> client;
    const std::unique_ptr<texturecache> textures;  // null without a texture source
    link<memorypool> pool;                         // for the temporary arrays of model drawing
    bool busy = false;                             // most sprite draws refuse to run once this is set

    link<ownedmatrix> camera;
    float near = 50, far = 3500;
    float centrex = 0, centrey = 0;
    float scalex = 512, scaley = 512;
    float depthparam = 0;  // kept for the client

    vec3f lightdirection;  // a unit vector toward the light
    u32 lightcolour = 0;
    float lightfront = 0.69921875F, lightback = 1.2F;
    float ambient = 1.15234375F;
    i32 shadowdx = 0, shadowdz = 0;  // how far light travels along x and z per 256 units of height
    i32 shadowshift = 3;             // a shadow cell is 1 << shadowshift units wide

    i32 pointlightcount = 0;
    std::array<vec3f, MAX_POINTLIGHTS> pointlightpos;
    std::array<float, MAX_POINTLIGHTS> pointlightrange = {};  // radius squared x intensity x 256
    std::array<u32, MAX_POINTLIGHTS> pointlightcolour = {};

    float fogrange = FOG_DEPTH;  // of the band before the far distance; 0 for no fog
    u32 fogcolour = 0;
    bool heightfog = false;
    i32 heightfogoffset = 0;

private:
    clippedtarget target;
    u32 savedfogcolour = 0;
};

}  // namespace velk
