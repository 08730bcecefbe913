// Where a model meets the terrain: the shadow that it casts, and the five ways of fitting it to the ground.
#include <cmath>

#include "model/model.h"

namespace velk {
namespace {

constexpr double STEPS_PER_RADIAN = 2607.594515054685;

// The part of the ground plane under a model.
struct footprint {
    i64 x0, x1, z0, z1;

    // With a tile to spare on the far sides.
    bool liesover(const ground& land) const {
        const auto before = [&](i64 at) { return (at + land.tilesize) >> land.shift < land.width; };
        return x0 >= 0 && z0 >= 0 && before(x1) && before(z1);
    }

    // Whether the grid vertices at its four corners all have height y. Bounds that have wrapped may lead anywhere.
    bool islevel(const ground& land, i32 y) const {
        const auto level = [&](i64 x, i64 z) {
            x >>= land.shift;
            z >>= land.shift;
            return std::min(x, z) >= 0 && std::max(x, z) <= land.width && land.vertexheight(i32(x), i32(z)) == y;
        };
        const i64 x = x1 + land.tilesize - 1, z = z1 + land.tilesize - 1;
        return level(x0, z0) && level(x, z0) && level(x0, z) && level(x, z);
    }
};

// Gives each vertex the height `fit(old height, world x, world z)`. An extra point is moved only over the first
// `tiles` rows and columns of the ground.
template <class Fit>
void fitvertices(const mesh& m, const ground& land, i32 tiles, i32 x, i32 z, Fit fit) {
    for (i32 i = 0; i < m.vertexcount; i++) {
        vec4f& p = m.positions[i];
        const i32 vx = wrapadd(x, truncated(p.x)), vz = wrapadd(z, truncated(p.z));
        if (i < m.boundscount || (std::min(vx, vz) >= 0 && std::max(vx, vz) >> land.shift < tiles))
            p.y = fit(p.y, vx, vz);
    }
}

// The angle of a slope, held to the limit unless that is 0.
i32 slopeangle(i32 rise, i32 run, i32 limit) {
    const i32 angle = truncated(std::atan2(double(float(rise)), double(run)) * STEPS_PER_RADIAN) & ANGLE_MASK;
    if (limit == 0) return angle;
    return angle > FULL_TURN / 2 ? std::max(angle, FULL_TURN - limit) : std::min(angle, limit);
}

}  // namespace

void model::getshadow(shadowslot& slot) {
    require(FM_GETSHADOW, "Can't getshadow if functionmask does not contain FM_GETSHADOW");
    if (facecount == 0) return;
    const velk::toolkit& tk = *toolkit;
    const modelbounds extent = bounds();
    const auto edge = [&](i32 at, i32 travel, bool last) {
        return shadowcellalong(tk, at, (travel > 0) == last ? extent.miny : extent.maxy, travel);
    };
    const corner first = {edge(extent.minz, tk.shadowdz, false), edge(extent.minx, tk.shadowdx, false)};
    const i32 width = std::max(edge(extent.maxx, tk.shadowdx, true) - first.x, 0);
    const i32 height = std::max(edge(extent.maxz, tk.shadowdz, true) - first.y, 0);

    shadow& cast = slot.take(*manager, width, height, u64(width + 1) * u64(height + 1));
    cast.originx = first.x;
    cast.originz = first.y;
    const auto cellof = [&](u16 vertex) {
        const vec3f& p = positions[vertex];
        const corner cell = shadowcell(tk, truncated(p.x), truncated(p.y), truncated(p.z));
        return corner{i16(wrapsub(cell.y, first.y)), i16(wrapsub(cell.x, first.x))};
    };
    for (i32 face = 0; face < facecount; face++) {
        if (faceshows(face)) cast.fillface(cellof(facea[face]), cellof(faceb[face]), cellof(facec[face]));
    }
}

void model::fittoground(const ground& land, i32 mode, i32 b, const ground* second, i32 x, i32 y, i32 z) {
    require(mode == FIT_TILT ? FM_TRANSFORM_MASK : FM_TRANSFORM_Y);
    const bool twogrounds = mode == FIT_HANG || mode == FIT_SPAN;
    if (twogrounds && second && (second->width != land.width || second->shift != land.shift))
        throwargument("second", "differs in size from ground");
    const modelbounds extent = bounds();
    const footprint under = {i64(x) + extent.minx, i64(x) + extent.maxx, i64(z) + extent.minz, i64(z) + extent.maxz};
    if (!under.liesover(land) || (twogrounds ? !second : under.islevel(land, y))) return;

    const i32 span = extent.maxy - extent.miny;
    const auto fit = [&](auto height) { fitvertices(*this, land, land.width - (mode != FIT_DRAPE), x, z, height); };
    if (mode == FIT_DRAPE) {
        fit([&](float old, i32 vx, i32 vz) { return float(land.heightat(vx, vz)) + old - float(y); });
    } else if (mode == FIT_BEND) {
        // The foot follows the ground, and less and less of the model up to b/65536 of its height.
        if (extent.miny == 0 || b == 0) return;
        fit([&](float old, i32 vx, i32 vz) {
            const i32 share = wrapdiv(truncated(old) << 16, extent.miny);
            if (share >= b) return old;
            return old + float(wrapdiv(wrapmul(wrapsub(b, share), wrapsub(land.heightat(vx, vz), y)), b));
        });
    } else if (mode == FIT_TILT) {
        return tilttoground(land, b, x, y, z);
    } else if (mode == FIT_HANG) {
        fit([&](float old, i32 vx, i32 vz) { return float(wrapsub(second->heightat(vx, vz), y)) + float(span) + old; });
    } else if (mode == FIT_SPAN) {
        if (span == 0) return;
        fit([&](float old, i32 vx, i32 vz) {
            const i32 floor = land.heightat(vx, vz), gap = wrapsub(floor, second->heightat(vx, vz));
            return float(wrapmul(wrapdiv(truncated(old) << 8, span), gap) >> 8) - float(wrapsub(y, floor));
        });
    }
    boundsvalid = false;
}

// From the low byte up, `packed` holds the width and depth of the base in 4s, and the limits of pitch and roll in 64s.
void model::tilttoground(const ground& land, i32 packed, i32 x, i32 y, i32 z) {
    const auto byte = [packed](int i) { return i32(u8(packed >> 8 * i)); };
    const i32 width = byte(0) * 4, depth = byte(1) * 4;
    const footprint base = {i64(x) - width / 2, i64(x) + width / 2, i64(z) - depth / 2, i64(z) + depth / 2};
    if (!base.liesover(land)) return;
    const auto height = [&](i64 atx, i64 atz) { return land.heightat(i32(atx), i32(atz)); };
    const i32 h00 = height(base.x0, base.z0), h10 = height(base.x1, base.z0);
    const i32 h01 = height(base.x0, base.z1), h11 = height(base.x1, base.z1);

    const auto tilt = [this](axis about, i32 rise, i32 run, i32 limit) {
        if (const i32 angle = run == 0 ? 0 : slopeangle(rise, run, limit)) rotate(about, angle);
    };
    tilt(AXIS_X, wrapsub(std::min(h00, h10), std::min(h01, h11)), depth, byte(2) * 64);
    tilt(AXIS_Z, wrapsub(std::min(h00, h01), std::min(h10, h11)), width, byte(3) * 64);
    translate(0, wrapsub(std::min(wrapadd(h10, h01), wrapadd(h00, h11)) >> 1, y), 0);
}

}  // namespace velk
