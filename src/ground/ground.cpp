/*
 * Keeps the heights, vertex normals and tiles of a square terrain, and makes the shadows that
 * tiles cast. The constructor copies the heights and derives the normals, which lighting needs
 * until dropbuilddata frees them. Height queries blend the four corners of the tile they fall in.
 * makeshadow draws a tile's faces into a shadow, and changeshadows adds such a shadow to the
 * shadow map or takes it away.
 */
#include "ground/ground.h"

#include <cmath>
#include <numeric>

namespace velk {
namespace {

// The run, over two tiles of the usual size, to which a rise in the shading grid is compared.
constexpr i32 NORMAL_RUN = 256;

// A tile's shadow is found from its vertices' offsets modulo 256.
constexpr i32 SHADOW_OFFSET_MASK = 0xFF;

}  // namespace

ground::ground(velk::toolkit& owner, memorymanager& pool, i32 width, std::span<const i32> heights,
               std::span<const i32> shading, i32 size, u32 flags)
    : toolkit(owner),
      manager(pool),
      width(width),
      shift(floorlog2(size)),
      tilesize(1 << shift),
      flags(flags),
      tiles(u64(width) * u64(width)),
      heights(pool.copy(heights)),
      normals(pool.allocate<vec4f>(heights.size())),
      shades(pool.allocatezeroed<u8>(heights.size())),
      freelights(MAX_LIGHTS) {
    // All indices start free; addlight takes from the back, so 254 goes out first.
    std::iota(freelights.begin(), freelights.end(), 0);
    activelights.reserve(MAX_LIGHTS);
    computenormals(shading);
    const bool wanted = (flags & GROUND_SHADOWMAP) && !(flags & GROUND_NOSHADOWMAP);
    // A cell shift outside the limits leaves the ground without a shadow map, and changeshadows
    // then does nothing. With 128-unit tiles and shadowshift 2, a tile is 1 << 5 = 32 cells wide.
    if (wanted && velk::shadowmap::fits(shift - owner.shadowshift))
        shadowmap.emplace(pool, width, shift - owner.shadowshift);
}

// The vertices of the border get no direction.
void ground::computenormals(std::span<const i32> shading) {
    std::ranges::fill(normals.items(), vec4f{{}, 1});
    for (i32 x = 1; x < width; x++) {
        for (i32 z = 1; z < width; z++) {
            const i32 dx = wrapsub(shading[vertexindex(x + 1, z)], shading[vertexindex(x - 1, z)]);
            const i32 dz = wrapsub(shading[vertexindex(x, z + 1)], shading[vertexindex(x, z - 1)]);
            // On flat ground dx and dz are 0, the length is 256 and the normal is (0, -1, 0),
            // straight up.
            const float length = std::sqrt(float(wrapmul(dz, dz)) + float(wrapmul(dx, dx)) + NORMAL_RUN * NORMAL_RUN);
            normals[vertexindex(x, z)].xyz() = vec3f::of(dx, -NORMAL_RUN, dz) * (1 / length);
        }
    }
}

// ---- Heights ----

i32 ground::heightat(i32 x, i32 z) const { return interpolate(x, z, x >> shift, z >> shift); }

i32 ground::heightwithedges(i32 x, i32 z) const {
    // A point exactly on the far edge belongs to the last tile. With width 4 and shift 7, 512 maps
    // to tile 3 at offset 128, which puts the whole weight on the far vertices.
    const auto tileof = [this](i32 at) { return at == i64(width) << shift ? width - 1 : at >> shift; };
    return interpolate(x, z, tileof(x), tileof(z));
}

i32 ground::interpolate(i32 x, i32 z, i32 tilex, i32 tilez) const {
    required(manager.get());
    if (tilex < 0 || tilez < 0 || tilex >= width || tilez >= width) return 0;
    const auto between = [this](i32 from, i32 to, i32 offset) {
        // The weights add up to tilesize, so the shift divides by their sum: 10 and 20 at offset
        // 32 of 128 give (960 + 640) >> 7 = 12.
        return wrapadd(wrapmul(from, tilesize - offset), wrapmul(to, offset)) >> shift;
    };
    const auto alongx = [&](i32 row) {
        return between(heights[vertexindex(tilex, row)], heights[vertexindex(tilex + 1, row)], x - (tilex << shift));
    };
    return between(alongx(tilez), alongx(tilez + 1), z - (tilez << shift));
}

i32 ground::checkedvertex(i32 x, i32 z) const {
    required(manager.get());
    requireindex(x, width + 1, "x");
    requireindex(z, width + 1, "z");
    return vertexindex(x, z);
}

i32 ground::vertexheight(i32 x, i32 z) const { return heights[checkedvertex(x, z)]; }

// ---- Tiles ----

void ground::raiseshade(i32 x, i32 z, i32 to) {
    const i32 vertex = checkedvertex(x, z);
    requirebuilddata();
    if (shades[vertex] < to) shades[vertex] = u8(to);
}

void ground::dropbuilddata() {
    normals.release();
    shades.release();
}

void ground::requirebuilddata() const {
    required(manager.get());
    if (!normals) throw IllegalStateException("build data dropped");
}

complexground* ground::tile(i64 x, i64 z) const {
    required(manager.get());
    // Compared in 64 bits before the index is narrowed, so a far coordinate cannot wrap into the
    // grid.
    return x >= 0 && z >= 0 && x < width && z < width ? tiles[i32(x * width + z)].get() : nullptr;
}

std::unique_ptr<complexground> ground::replacetile(i32 x, i32 z, std::unique_ptr<complexground> by) {
    std::swap(tiles[x * width + z], by);
    // After the swap `by` is the old tile. Its replacement needs a map of the shadows already
    // counted, and updateintensitymap passes over a tile that is not dirty.
    if (by && by->intensitymap) shadowmap->markdirty(x, z);
    return by;
}

// ---- Shadows ----

void ground::makeshadow(i32 x, i32 z, shadowslot& slot) const {
    const complexground* const caster = tile(x, z);
    if (!caster || caster->flags == 0) return;
    const i32 cellshift = toolkit->shadowshift, side = tilesize >> cellshift;
    shadow& cast = slot.take(*manager, side, side, u64(side) * u64(side));
    const auto cell = [&](float at, i32 tile) {
        return (wrapsub(truncated(at), tile << shift) & SHADOW_OFFSET_MASK) >> cellshift;
    };
    const auto cornerof = [&](u8 vertex) {
        return corner{cell(caster->positions[vertex].z, z), cell(caster->positions[vertex].x, x)};
    };
    for (const auto& [a, b, c] : caster->facevertices.items().first(caster->drawnfaces()))
        cast.fillface(cornerof(a), cornerof(b), cornerof(c));
}

void ground::changeshadows(i32 x, i32 y, i32 z, const shadow& cast, i32 sign) {
    required(manager.get());
    if (!shadowmap) return;
    // The shadow's own origin counts from this cell. The sums are made in 64 bits so that they
    // cannot overflow.
    const corner cell = shadowcell(*toolkit, x, y, z);
    shadowmap->add(cast, i64(cell.x) + cast.originx, i64(cell.y) + cast.originz, sign);
}

}  // namespace velk
