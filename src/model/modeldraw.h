// One draw of a model that has passed the cull and is lit. draw.cpp prepares it, pipeline.cpp sorts its faces, and
// facepainter.cpp draws them. What it says of the toolkit was true at the start: a texture callback may change that.
#pragma once

#include "model/model.h"

namespace velk {

// The toolkit's point lights, in the space of a model.
struct modellights {
    struct light {
        vec3f position;
        float range;
        u32 colour;
    };

    modellights() = default;
    modellights(const toolkit& tk, const matrix& placement);

    // Adds them to the colour of a point.
    u32 pointlights(const vec3f& normal, u32 colour, const vec3f& point) const;

    i32 count = 0;
    std::array<light, MAX_POINTLIGHTS> lights;
};

struct modeldraw {
    model& m;
    toolkit& tk;
    rendercontext& rc;
    const particlearrays& particles;
    matrix placement, tocamera;
    i32 divisor;
    projection view;  // from the clip's corner
    depthrange depths;
    modellights lights;
    bool fog, heightfog;

    // What perspective divides by for a point at depth z.
    static float projecteddepth(i32 divisor, float z) { return divisor == PERSPECTIVE ? z : float(divisor); }

    void renderfaces() const;
    void drawface(i32 face) const;

    // The last billboard that the face anchors, or NO_BILLBOARD.
    i32 billboardof(i32 face) const { return m.billboards ? rc.facebillboards[face] : NO_BILLBOARD; }
    static constexpr i32 NO_BILLBOARD = -1;
};

}  // namespace velk
