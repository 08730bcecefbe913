/*
 * Projects a batch of points into the context's records, then draws them from there as discs or
 * tinted textures. Drawing particle i reads record i, so the projection must have run for the same
 * batch first. Drawing one particle tests neither the clip nor the depth range; for a batch on its
 * own, the loop around it does.
 */
#include "model/particles.h"

#include "sprite/sprite.h"

namespace velk {

void particlearrays::check(bool withpriorities) const {
    if (count > MAX_PARTICLES) throwargument("particleCount", "too large");
    requirelength(positions, 3 * i64(count), "positions");
    requirelength(colours, count, "colours");
    requirelength(sizes, count, "sizes");
    requirelength(textures, count, "textures");
    if (withpriorities) requirelength(priorities, count, "priorities");
}

void particlearrays::project(const toolkit& tk, rendercontext& rc, depthrange& depths) const {
    // Leaves before `first`, where a negative count would turn into a huge length.
    if (count < 1) return;
    transformparticles(*tk.camera, positions.first(3 * count), rc.particles.data(), tk.targetprojection(), depths);
}

// A disc is about `size` across, and a texture twice that.
void particlearrays::drawparticle(toolkit& tk, const rendercontext& rc, i32 i) const {
    const particle& seen = rc.particles[i];
    // A size of 400 at depth 10 gives 100 / 10, so 10 pixels and a radius of 5; a texture then
    // starts 10 left of and above the point and is 20 across.
    const i32 depth = truncated(seen.camera.z), size = (sizes[i] >> 2) / (depth == 0 ? 1 : depth);
    if (size == 0) return;
    const i32 x = truncated(seen.screen.x), y = truncated(seen.screen.y), radius = size >> 1;
    if (textures[i] == TEXTURE_NONE) return tk.fillcircle(x, y, radius, colours[i], BLEND_TRANSPARENT);
    if (const textureentry* const texture = tk.texture(textures[i])) {
        asm_sprite_32(tk, *texture)
            .drawscaled(wrapsub(x, 2 * radius), wrapsub(y, 2 * radius), 2 * size, 2 * size,
                        {PREBLEND_MULTIPLY, colours[i], BLEND_TRANSPARENT});
    }
}

void drawparticles(toolkit& tk, rendercontext& rc, const particlearrays& batch) {
    batch.check(false);
    depthrange unused;
    batch.project(tk, rc, unused);
    for (i32 i = 0; i < batch.count; i++) {
        const particle& seen = rc.particles[i];
        const auto depth = float(truncated(seen.camera.z));
        const i32 x = truncated(seen.screen.x), y = truncated(seen.screen.y);
        // Read anew for each particle, since fetching a texture may call back into code that
        // changes it.
        const rect clip = tk.clip();
        const bool inclip = clip.left <= x && x <= clip.right && clip.top <= y && y <= clip.bottom;
        if (inclip && tk.near <= depth && depth <= tk.far) batch.drawparticle(tk, rc, i);
    }
}

}  // namespace velk
