// A point light is baked into the four corners of each tile it reaches. Only its intensity can change afterwards.
#include <algorithm>
#include <cmath>

#include "ground/ground.h"
#include "ground/splitground.h"

namespace velk {
namespace {

constexpr float FULL_INTENSITY = 256;

// Twice the product of facing and falloff, capped at 1, in units of 1/256. At half the radius the
// falloff is 1 - 0.25 = 0.75, so a facing of 0.5 gives 0.75, or 192, and a facing of 1 is capped
// to 256. A light exactly on the vertex makes facing NaN, which fails the comparison and gives 0.
u16 pointlightintensity(const vec3f& normal, const vec3f& tolight, float radius) {
    const float distance = std::sqrt(dot(tolight, tolight)), reach = distance / radius;
    const float facing = dotzyx(normal, tolight * (1 / distance)), strength = 1 - reach * reach;
    return facing > 0 && strength > 0 ? u16(truncated(std::min(facing * strength * 2, 1.0F) * FULL_INTENSITY)) : 0;
}

}  // namespace

// Everything that can fail is done in `prepare`, on the side, so that a light is placed wholly or not at all.
class lightplacement {
public:
    // Finds the tiles in reach and the part of `sides` that belongs to them. With 128-unit tiles a
    // radius of 320 gives a reach of 256, so a light at 640 spans tiles 384 >> 7 = 3 to 896 >> 7 =
    // 7. When that area is wholly off the ground, `sides` is not read.
    lightplacement(ground& land, i32 x, i32 y, i32 z, i32 radius, std::span<const i32> sides)
        : land(land), lightx(x), lighty(y), lightz(z), reach(i64(radius) - land.tilesize / 2) {
        const i64 x0 = (x - reach) >> land.shift, x1 = (x + reach) >> land.shift;
        const i64 z0 = (z - reach) >> land.shift, z1 = (z + reach) >> land.shift;
        area = rect{0, 0, land.width, land.width}.cut(x0, z0, x1 - x0 + 1, z1 - z0 + 1);
        if (area.empty()) return;
        // A row before the ground takes one entry fewer than it has tiles, and a tile beside the ground takes none.
        constexpr i64 BEYOND_ANY_ARRAY = i64(1) << 31;
        // If z0 is -2 and x1 - x0 is 4, the two rows before the ground take 2 * 4 = 8 entries. The
        // caps keep the product within 64 bits.
        const i64 skipped = std::min(area.top - z0, BEYOND_ANY_ARRAY) * std::min(x1 - x0, BEYOND_ANY_ARRAY);
        requirelength(sides, skipped + i64(area.width()) * area.height(), "sides");
        this->sides = {&sides[std::size_t(skipped)], area.width(), area.height(), area.width()};
    }

    void prepare() {
        u32 unlit = 0;
        for (i32 z = area.top; z < area.bottom; z++) {
            for (i32 x = area.left; x < area.right; x++) {
                const i32 side = sides.row(z - area.top)[x - area.left];
                const complexground* const tile = land.tile(x, z);
                if (side == SIDE_NONE || !tile) continue;
                // Counted before preparetile may pass the tile over, so there can be more records
                // than commit uses, but not fewer.
                unlit += !tile->lights;
                preparetile(*tile, x, z, side);
            }
        }
        records = land.manager->allocatezeroed<tilelights>(unlit);
    }

    void commit(u8 light) {
        u32 nextrecord = 0;
        for (littile& lit : found) {
            // The cut tile goes in first, so that the lookup below finds it and the light is
            // recorded there. The tile it replaces lives on as its source.
            if (splitground* const pieces = lit.pieces.get())
                pieces->source = land.replacetile(lit.x, lit.z, std::move(lit.pieces));
            complexground& tile = *land.tile(lit.x, lit.z);
            if (lit.facesides) tile.facesides = lit.facesides;
            if (!tile.lights) {
                tile.lights = records;
                tile.lightindex = nextrecord++;
            }
            tilelights& record = tile.lights[tile.lightindex];
            // A tile with a full record goes without this light.
            if (record.count < tilelights::CAPACITY) record.entries[record.count++] = {lit.corners, light, lit.side};
        }
    }

private:
    struct littile {
        i32 x, z;
        u8 side;
        std::array<u16, TILE_CORNERS> corners;
        std::unique_ptr<splitground> pieces = {};
        allocatedarray<u8> facesides = {};
    };

    // Only a tile's first light can cut it.
    void preparetile(const complexground& tile, i32 x, i32 z, i32 side) {
        littile lit = {
            x, z, u8(side), {intensity(x, z), intensity(x, z + 1), intensity(x + 1, z + 1), intensity(x + 1, z)}};
        // A tile with no lit corner is left out before any cutting.
        if (std::ranges::max(lit.corners) == 0) return;
        if (!tile.lights && side != SIDE_WHOLE) {
            const diagonal along = {float(x << land.shift), float(z << land.shift),
                                    side == SIDE_ORIGIN || side == SIDE_FAR};
            lit.pieces = splitground::cut(land, tile, along);
            // Where no cut was made, the tile's own faces are classified, and one that spans the
            // diagonal becomes SIDE_WHOLE.
            lit.facesides = classifyfaces(*land.manager, lit.pieces ? *lit.pieces : tile, along);
        }
        found.push_back(std::move(lit));
    }

    u16 intensity(i32 x, i32 z) const {
        const i32 vertex = land.vertexindex(x, z);
        const vec3f tolight = vec3f::of(wrapsub(lightx, x << land.shift), wrapsub(lighty, land.heights[vertex]),
                                        wrapsub(lightz, z << land.shift));
        return pointlightintensity(land.normals[vertex], tolight, float(reach));
    }

    ground& land;
    const i32 lightx, lighty, lightz;
    const i64 reach;
    rect area;  // of tiles, z downward
    grid<const i32> sides;
    std::vector<littile> found;
    allocatedarray<tilelights> records;
};

void ground::addlight(i32 key, i32 x, i32 y, i32 z, i32 radius, u32 colour, std::span<const i32> sides) {
    requirebuilddata();
    if (freelights.empty()) return;
    lightplacement placement(*this, x, y, z, radius, sides);
    // The light lists stay untouched until this has succeeded.
    placement.prepare();
    const u8 light = freelights.back();
    freelights.pop_back();
    // The constructor reserved room for the full number of lights, so this does not allocate and
    // cannot fail halfway.
    activelights.push_back(light);
    // The intensity is 0 until setlightintensities gives the light a value.
    lights[light] = {key, 0, colour};
    placement.commit(light);
}

void ground::setlightintensities(std::span<const float> values) {
    requirelength(values, i64(activelights.size()), "intensities");
    for (std::size_t i = 0; i < activelights.size(); i++) {
        // 0.5 becomes 128, and values above 1 count as 1.
        lights[activelights[i]].intensity = u16(truncated(std::min(values[i], 1.0F) * FULL_INTENSITY));
    }
}

void ground::removelight(i32 key) {
    required(manager.get());
    // Among lights with the same key, the oldest goes.
    const auto found = std::ranges::find_if(activelights, [&](u8 light) { return lights[light].key == key; });
    if (found == activelights.end()) return;
    const u8 light = *found;
    activelights.erase(found);
    freelights.push_back(light);
    // The freed index is the next one that addlight hands out, so an entry left behind would tie
    // its tile to the new light.
    for (const auto& tile : tiles) {
        if (!tile || !tile->lights) continue;
        tilelights& record = tile->lights[tile->lightindex];
        const std::span entries = record.inuse();
        record.count = u8(std::remove_if(entries.begin(), entries.end(),
                                         [light](const auto& entry) { return entry.light == light; }) -
                          entries.begin());
        // Without records, the tile's next light counts as its first again and can classify the
        // faces afresh.
        if (record.count == 0) tile->lights.release();
    }
}

}  // namespace velk
