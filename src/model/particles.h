// Points that face the screen: discs, or tinted textures. They take no light and no fog.
#pragma once

#include <span>

#include "raster/rendercontext.h"

namespace velk {

struct particlearrays {
    i32 count = 0;                   // below 1 there are none
    std::span<const i32> positions;  // x, y and z in the world, with 12 fraction bits
    std::span<const u32> colours;
    std::span<const i32> sizes;      // a disc is size / 4 / depth pixels wide
    std::span<const u16> textures;   // TEXTURE_NONE for a disc
    std::span<const u8> priorities;  // read only among the faces of a model that has priorities

    // Refuses too many particles, and arrays that do not hold them all.
    void check(bool withpriorities) const;
    // Into the context's records; widens `depths` to take them in.
    void project(const toolkit& tk, rendercontext& rc, depthrange& depths) const;
    // Particle i, where the context's record has it.
    void drawparticle(toolkit& tk, const rendercontext& rc, i32 i) const;
};

// A batch on its own, in the order given.
void drawparticles(toolkit& tk, rendercontext& rc, const particlearrays& batch);

}  // namespace velk
