#pragma once

#include <span>

#include "util/types.h"

namespace velk {

constexpr u16 TEXTURE_NONE = 0xFFFF;
constexpr i32 TEXTURE_SIZE = 128;
constexpr i32 TEXTURE_TEXELS = TEXTURE_SIZE * TEXTURE_SIZE;

// How a model face's colour meets its texels. 1 and 2 modulate too; anything above 4 draws nothing.
constexpr u32 TEXBLEND_MODULATE = 0, TEXBLEND_ADD = 3, TEXBLEND_SUBTRACT = 4;

struct texturedesc {
    u8 tint = 0;        // how far a face's colour gives way to grey, in 1/256
    u8 brightness = 0;  // added to that colour, in 1/256 of itself
    bool opaque = false;
    bool texelalpha = false;
    bool nomodel = false;         // model faces with this texture are not drawn
    i8 scrollu = 0, scrollv = 0;  // texels per 20 units of time
    u8 kind = 0;
    i32 spare = 0;  // the low half is the texture's HSL colour on the overhead map
    u32 blendtype = TEXBLEND_MODULATE;
    bool wrapu = false, wrapv = false;

    // On terrain: the kinds that can be translucent, and the one among them that takes no tint.
    bool iswater() const { return kind == 4 || kind == 8; }
    u8 groundtint() const { return kind == 4 ? 0 : tint; }
};

struct textureentry {
    texturedesc desc;
    float uoffset = 0, voffset = 0;  // how far it has scrolled, 512 units a texel
    bool queued = false;             // for scrolling
    u32* texels = nullptr;
};

// Stores TEXTURE_TEXELS texels, each colour the mean of its non-zero 3 x 3 neighbourhood.
void smoothtexels(const texturedesc& desc, std::span<const u32> source, u32* stored);

}  // namespace velk
