// Whatever a copy's mask lets it change, the copy must own.
#include <gtest/gtest.h>

#include "model/modelstage.h"

namespace velk {
namespace {

// One way to change a copy. The mask given to source.copy must include needs, the functions that
// apply relies on.
struct edit {
    const char* name;
    u32 needs;
    std::function<void(model&)> apply;
};

constexpr std::array EVERY_LABEL = {0, 1, 2, 3};

std::function<void(model&)> animation(animationstep step, bool turnnormals = false) {
    return [=](model& m) {
        // step is captured by value, so the table below can pass temporaries.
        m.animate(step, EVERY_LABEL, 0, turnnormals);
        m.endanimation();
    };
}

const edit EDITS[] = {
    {"along x", FM_TRANSFORM_X, [](model& m) { m.translate(40, 0, 0); }},
    {"along y", FM_TRANSFORM_Y, [](model& m) { m.scale(UNIT_SCALE, 70, UNIT_SCALE); }},
    {"along z", FM_TRANSFORM_Z, [](model& m) { m.translate(0, 0, 90); }},
    {"rotation", FM_TRANSFORM_Y | FM_TRANSFORM_Z, [](model& m) { m.rotate(AXIS_X, 3000); }},
    {"rotation of normals", FM_TRANSFORM_X | FM_TRANSFORM_Z | FM_TRANSFORM_NORMALS,
     [](model& m) { m.rotatewithnormals(AXIS_Y, 5000); }},
    {"mirror", FM_MIRROR, [](model& m) { m.mirror(); }},
    {"recolour", FM_RECOLOUR,
     [](model& m) {
         for (i32 f = 0; f < m.facecount; f++) m.recolour(m.fhsl[f], 0x5340);
     }},
    {"retexture", FM_RETEXTURE,
     [](model& m) {
         for (i32 f = 0; f < m.texturedfacecount; f++) m.retexture(m.textureids[f], TEXTURE_NONE);
     }},
    {"uncovered faces", FM_SHARELIGHT, [](model& m) { m.setfunctionmask(0); }},
    {"animated vertices", FM_ANIMATE_VERTICES, animation({ANIM_TRANSLATE, 30, 20, 10})},
    {"animated normals", FM_ANIMATE_VERTICES | FM_ANIMATE_NORMALS, animation({ANIM_ROTATE, 3000, 2000, 1000}, true)},
    {"animated alpha", FM_ANIMATE_ALPHA, animation({ANIM_ALPHA, 12})},
    {"animated colours", FM_ANIMATE_COLOURS, animation({ANIM_COLOUR, 20, 2, -15})},
    {"animated billboards", FM_ANIMATE_BILLBOARDS, animation({ANIM_BILLBOARD_TRANSLATE, 30, -30})},
};

// Edits a copy, then draws both: the copy's picture must change and the source's must not. Each
// edit is tried over many masks, with and without prelighting.
TEST(editedcopies, leavetheirsourceasitwas) {
    modelstage stage;
    modelmaker random(1);
    modelarrays arrays = random.anymodel(true);
    // A hidden face is kept only as the anchor of a billboard.
    arrays.types = random.array<u8>(arrays.facecount, [face = 0]() mutable { return face++ % 3; });
    // About the height of a model: 2 * 6 * 16 = 192 for a unit of 16. The camera and the far plane
    // scale with it.
    const auto size = float(2 * modelmaker::REACH * random.unit);
    stage.camera.set(matrix::lookat({size, -size, 3 * size}, {0, -size / 2, 0}, {0, 1, 0}));
    stage.tk.far = 10 * size;
    stage.tk.scalex = stage.tk.scaley = 150;
    stage.tk.setlight(0xFFFFFF, 0.7F, 1.2F, {1, -1, 0.5F});
    const auto frameof = [&](model& m) { return stage.render([&] { m.draw({}, stage.rc); }); };
    model untouched(stage.tk, stage.roomy, arrays);
    // The reference comes from a model that is never copied or edited.
    const modelframe before = frameof(untouched);

    // The functions that the edit needs: alone, with each other one, and with all.
    std::vector<u32> extras = {0, EVERY_FUNCTION};
    // rest & -rest is the lowest bit set, and rest & (rest - 1) clears it: 0b1100 yields 0b0100,
    // then 0b1000.
    for (u32 rest = EVERY_FUNCTION; rest != 0; rest &= rest - 1) extras.push_back(rest & -rest);
    for (const edit& each : EDITS) {
        for (std::size_t i = 0; i < 2 * extras.size(); i++) {
            // Two rounds share each mask: i / 2 picks it, and an odd i turns prelighting on.
            const u32 mask = each.needs | extras[i / 2];
            const bool prelight = i % 2;
            SCOPED_TRACE(testing::Message() << each.name << ", mask " << std::hex << mask << ", prelight " << prelight);
            // Built anew in each round, so that damage from one edit cannot pass into the next.
            model source(stage.tk, stage.roomy, arrays), copy(stage.tk), cache(stage.tk);
            source.copy(copy, cache, mask, false, prelight);
            each.apply(copy);
            // An edit without a visible effect would prove nothing about ownership.
            ASSERT_TRUE(frameof(copy).pixels != before.pixels) << "the edit does not show";
            // Compares the counts and the failure text as well as the pixels.
            ASSERT_TRUE(frameof(source) == before);
            // Colours and normals show only when the source is lit again.
            source.recolour(0, 0);
            // Recolouring 0 to 0 replaces no colour, so the source must still match the first
            // frame.
            ASSERT_TRUE(frameof(source) == before);
        }
    }
}

}  // namespace
}  // namespace velk
