#pragma once

#include <memory>

#include "sprite/plainsprite.h"
#include "support/fakeclient.h"
#include "support/guardedpixels.h"

namespace velk {

constexpr spriteclass SPRITE_CLASSES[] = {{"sprite_24", 24, false},    {"sprite_32", 32, false},
                                          {"sprite_8", 8, false},      {"asm_sprite_24", 24, true},
                                          {"asm_sprite_32", 32, true}, {"asm_sprite_8", 8, true}};

// A toolkit whose target touches a guard page with its last pixel, or else with its first.
class spritestage {
public:
    spritestage(i32 width, i32 height, bool atend = true)
        : pages(width * height), pixels(pages.against(atend, width * height)), image(pixels.data(), width, height) {
        tk.settarget(&image);
    }

    // The real sprite that a model stands for.
    std::unique_ptr<sprite> make(const plainsprite& model) {
        const bool tuned = model.type.tuned;
        std::unique_ptr<sprite> made;
        if (model.type.bits == 24) made = tuned ? withwords<asm_sprite_24>(model) : withwords<sprite_24>(model);
        if (model.type.bits == 32) made = tuned ? withwords<asm_sprite_32>(model) : withwords<sprite_32>(model);
        if (model.type.bits == 8) made = tuned ? withindices<asm_sprite_8>(model) : withindices<sprite_8>(model);
        made->trim = model.trim;
        return made;
    }

    toolkit tk{std::make_unique<fakeclient>(), false};  // a texture cache takes far longer to make than a scene
    memorypool pool{tk, 1 << 16};
    guardedpixels<> pages;
    std::span<u32> pixels;
    targetimage image;

private:
    // Copied in, since that keeps every word as it is.
    template <class Sprite>
    std::unique_ptr<sprite> withwords(const plainsprite& model) {
        auto made = std::make_unique<Sprite>(tk, pool, model.width, model.height);
        made->copyin(0, 0, model.width, model.height, {model.values, 0, model.width});
        return made;
    }

    template <class Sprite>
    std::unique_ptr<sprite> withindices(const plainsprite& model) {
        const std::vector<u8> bytes(model.values.begin(), model.values.end());
        return std::make_unique<Sprite>(tk, pool, model.palette, arrayrows<u8>{bytes, 0, model.width}, model.width,
                                        model.height);
    }
};

}  // namespace velk
