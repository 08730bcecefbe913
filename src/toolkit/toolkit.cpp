/*
 * Holds the state that draws read, and brings it into the form they need when it is set. Each clip
 * change also copies this toolkit's target into the shared drawtarget, so the triangle routines
 * follow whichever toolkit did so last. Setting an image goes the same way, because it resets the
 * clip.
 */
#include "toolkit/toolkit.h"

#include <cmath>

#include "toolkit/palette.h"
#include "util/colour.h"

namespace velk {
namespace {

void buildtables() {
    static bool built = false;
    if (std::exchange(built, true)) return;
    inittrigtables();
    buildhslpalette();
}

rect intersection(const rect& a, const rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

// Never destroyed: a Java thread may still change the target while the process exits.
clippedtarget& drawtarget = *new clippedtarget;

toolkit::toolkit(std::unique_ptr<callbacks> client, bool withtextures)
    : client(std::move(client)), textures(withtextures ? std::make_unique<texturecache>(*this->client) : nullptr) {
    buildtables();
}

void toolkit::settarget(targetimage* image) {
    if (!image) {
        // The member `target` stays, so a later setclip puts its image back into drawtarget.
        drawtarget = {};
        return;
    }
    target.image = *image;
    centrex = float(pixels().width) * 0.5F;
    centrey = float(pixels().height) * 0.5F;
    resetclip();
}

void toolkit::setclip(const rect& to) {
    target.cliprect = intersection(to, pixels().bounds());
    drawtarget = target;
}

void toolkit::narrowclip(const rect& to) { setclip(intersection(to, clip())); }

void toolkit::setlight(u32 colour, float front, float back, const vec3f& direction) {
    const float length = std::sqrt(dot(direction, direction));
    lightcolour = colour & RGB_MASK;
    lightfront = front;
    lightback = back;
    // lightvertex does not divide by the length of this vector, so it has to be 1 here.
    lightdirection = {direction.x / length, direction.y / length, direction.z / length};
    // The length cancels out of the ratio: a direction of (1, 2, 0) gives 0.5 * 256 = 128.
    shadowdx = truncated(lightdirection.x * 256 / lightdirection.y);
    shadowdz = truncated(lightdirection.z * 256 / lightdirection.y);
}

void toolkit::setlights(i32 count, std::span<const i32> lights, std::span<const float> intensities) {
    constexpr std::size_t FIELDS = 5;
    // Clamped before the length checks, so a count of 6 needs data for 4 lights: 20 integers and 4
    // intensities.
    count = std::clamp(count, 0, MAX_POINTLIGHTS);
    requirelength(lights, count * i64(FIELDS), "lights");
    requirelength(intensities, count, "intensities");
    pointlightcount = count;
    for (i32 i = 0; i < count; i++) {
        const std::span<const i32> light = lights.subspan(i * FIELDS, FIELDS);
        const i32 radius = light[3];
        pointlightpos[i] = vec3f::of(light[0], light[1], light[2]);
        pointlightrange[i] = float(wrapmul(radius, radius)) * (intensities[i] < 1 ? intensities[i] : 1) * 256;
        pointlightcolour[i] = light[4];
    }
}

void toolkit::setfog(u32 colour, bool on) {
    fogcolour = clampcolour(colour);
    fogrange = on ? FOG_DEPTH : 0;
}

void toolkit::startheightfog(i32 offset, u32 colour) {
    // There is room for one saved colour: a second start before the end would replace it with the
    // height fog's own. A colour given to setfog in between is lost at the end.
    savedfogcolour = std::exchange(fogcolour, clampcolour(colour));
    heightfogoffset = offset;
    heightfog = true;
}

void toolkit::endheightfog() {
    fogcolour = savedfogcolour;
    heightfog = false;
}

}  // namespace velk
