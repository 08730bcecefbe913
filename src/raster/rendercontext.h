#pragma once

#include "matrix/transform.h"
#include "raster/rasterstate.h"
#include "toolkit/toolkit.h"
#include "util/fixedarray.h"
#include "util/link.h"

namespace velk {

constexpr i32 MAX_PARTICLES = 8191;
constexpr i32 MAX_FACECAPACITY = 57344;  // faces and particles share 16-bit numbers
constexpr i32 FACE_BUCKETS = 2200;

// A face or a particle on its way through the depth sort.
struct drawitem {
    u16 index;  // a face's slot, or the face capacity plus a particle's number
    u16 bucket;
};

// The work areas of terrain and model drawing. They are sized once, so that no draw allocates, and carry nothing from
// one draw to the next.
class rendercontext {
public:
    rendercontext(velk::toolkit& owner, i32 faces, i32 points);

    // As two flat triangles; in target pixels, by the clip of `tk`.
    void drawthickline(const velk::toolkit& tk, i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, i32 width);

    void requirepoints(i64 count) const {
        if (count > pointcapacity) throw RuntimeException("nump invalid");
    }

    const link<velk::toolkit> toolkit;
    const i32 facecapacity, pointcapacity;

    fixedarray<projectedvertex> points;
    fixedarray<float> pointheights;  // in the world, for height fog
    fixedarray<particle> particles;
    fixedarray<bool> faceflags;  // the near plane cuts the face
    fixedarray<i32> facebillboards;

    // The items of a model: from far to near, and then by priority.
    fixedarray<drawitem> buckets, prioritylists;

    velk::rasterstate rasterstate;
};

}  // namespace velk
