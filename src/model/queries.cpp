// Where a model is, on the screen and in the world, and where it touches another.
#include <cmath>

#include "model/model.h"
#include "raster/faces.h"

namespace velk {
namespace {

constexpr i32 BOX_CORNERS = 8;
constexpr float OFF_SCREEN = 100000;

// Vertices that are closer than this along every axis share their light.
constexpr double TOUCHING = 0.01F;

// The screen rectangle around some points.
struct screenrect {
    screenpoint low, high;

    void add(const screenpoint& p) {
        // A screenpoint is built y first, as it is for `pointer` in `pick`.
        low = {std::min(low.y, p.y), std::min(low.x, p.x)};
        high = {std::max(high.y, p.y), std::max(high.x, p.x)};
    }
    bool holds(const screenpoint& p) const { return low.x <= p.x && p.x <= high.x && low.y <= p.y && p.y <= high.y; }
    bool surrounds(const screenpoint& p) const { return low.x < p.x && p.x < high.x && low.y < p.y && p.y < high.y; }
};

std::array<vec4f, BOX_CORNERS> cornersof(const modelbounds& box) {
    std::array<vec4f, BOX_CORNERS> corners;
    // The bits of i choose the maximum: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5 has the
    // largest x and z and the smallest y.
    for (int i = 0; i < BOX_CORNERS; i++)
        corners[i] = {vec3f::of(i & 1 ? box.maxx : box.minx, i & 2 ? box.maxy : box.miny, i & 4 ? box.maxz : box.minz)};
    return corners;
}

bool inside(const modelbounds& box, const vec3f& p) {
    return box.miny <= p.y && p.y <= box.maxy && box.minx <= p.x && p.x <= box.maxx && box.minz <= p.z &&
           p.z <= box.maxz;
}

bool touch(const vec3f& a, const vec3f& b) {
    const auto close = [](double p, double q) { return std::abs(p - q) < TOUCHING; };
    return close(a.x, b.x) && close(a.z, b.z) && close(a.y, b.y);
}

void ensuresharednormals(mesh& of) {
    if (!of.sharednormals) of.sharednormals = of.manager->allocatezeroed<vec4f>(of.boundscount);
}

// Needs `ensuresharednormals` first. The sum goes into the separate array, so `sharelight`, which
// reads `normals`, passes on a vertex's own normal and not one that already holds its neighbours'.
void addsharednormal(mesh& to, i32 vertex, const vec4f& normal) {
    vec4f sum = to.vertexnormal(vertex);
    sum.add(normal);
    to.sharednormals[vertex] = sum;
}

}  // namespace

// Tests the box of the model, then the screen rectangle around each face, not the triangle itself:
// with corners at (0, 0), (10, 0) and (0, 10), a pointer at (9, 9) hits. Facing is not tested
// either. Both passes write the context's points from the start, so the corners must be read
// before the vertices are projected.
bool model::pick(const matrix& placement, rendercontext& rc, i32 x, i32 y, bool boundsonly) {
    if (facecount == 0) return false;
    const matrix tocamera = matrix::multiply(*toolkit->camera, placement);
    const projection view = toolkit->targetprojection();
    const screenpoint pointer = {float(y), float(x)};
    const auto project = [&](std::span<const vec4f> points) {
        rc.requirepoints(i64(points.size()));
        transformproject(tocamera, points, rc.points.data(), view);
    };

    project(cornersof(bounds()));
    // Inside out, so that the first corner sets both ends. If every corner is before the near
    // plane, it stays so and surrounds no pointer.
    screenrect whole = {{OFF_SCREEN, OFF_SCREEN}, {-OFF_SCREEN, -OFF_SCREEN}};
    for (const projectedvertex& corner : rc.points.items().first(BOX_CORNERS)) {
        if (corner.camera.z >= view.near) whole.add(corner.screen);
    }
    if (!whole.surrounds(pointer)) return false;
    if (boundsonly) return true;

    project(meshvertices());
    for (i32 face = 0; face < facecount; face++) {
        const projectedface shape = {rc.points[facea[face]], rc.points[faceb[face]], rc.points[facec[face]]};
        if (shape.cornersbefore(view.near) > 0) continue;
        screenrect around = {shape.a.screen, shape.a.screen};
        around.add(shape.b.screen);
        around.add(shape.c.screen);
        if (around.holds(pointer)) return true;
    }
    return false;
}

// `offset` is where the other model stands in this one's space: at an offset of 128, x 130 here is
// x 2 there. Two vertices that touch exchange normals, and a vertex that touches several gathers
// one from each.
void model::sharelight(model& other, const vec3f& offset) {
    for (const model* const each : {this, &other})
        each->require(FM_SHARELIGHT, "Can't sharelight if functionmask does not contain FM_SHARELIGHT");
    for (model* const each : {this, &other}) {
        each->computebounds();
        each->computenormals();
    }
    for (i32 i = 0; i < boundscount; i++) {
        const vec3f there = positions[i] - offset;
        // The box test comes first to spare vertices far from the other model the inner loop.
        if (normals[i].w == 0 || !inside(other.box, there)) continue;
        for (i32 j = 0; j < other.boundscount; j++) {
            if (!touch(there, other.positions[j]) || other.normals[j].w == 0) continue;
            // Both before the first sum, which a second try after a failure would otherwise add again.
            for (model* const each : {this, &other}) ensuresharednormals(*each);
            addsharednormal(*this, i, other.normals[j]);
            addsharednormal(other, j, normals[i]);
        }
    }
}

void model::exportvertices(const matrix& placement, std::span<i32> out) const {
    requirearrays();
    requirelength(out, exportlength(), "exported");
    for (i32 i = 0; i < exportcount(); i++) {
        const vec3f world = placement.apply(positions[exportindices[i]]);
        for (const axis along : AXES) out[3 * i + along] = truncated(world[along]);
    }
}

i64 exportlength(const modellist& parts) {
    i64 length = 0;
    for (const model* const part : parts) length += part ? part->exportlength() : 0;
    return length;
}

// Each part is checked against what is left of `out`, so a span that is too short is refused only
// at the part that does not fit, after the earlier parts are written. A null part takes no room.
void exportvertices(const modellist& parts, const matrix& placement, std::span<i32> out) {
    for (const model* const part : parts) {
        if (!part) continue;
        part->exportvertices(placement, out);
        out = out.subspan(std::size_t(part->exportlength()));
    }
}

// Returns the lowest and highest x, then y, then depth, cut to whole numbers. With no vertex
// beyond the near plane the range comes back as it began, each low above its high; nothing is
// returned only when `boundscount` is below 1.
std::optional<std::array<i32, 6>> model::screenbounds(const matrix& placement, i32 divisor) const {
    if (boundscount < 1) return std::nullopt;
    requirearrays();
    const matrix& camera = *toolkit->camera;
    const projection view = toolkit->clipprojection();
    std::array<i32, 6> range = {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
    for (const vec3f& p : meshvertices()) {
        const vec3f seen = camera.apply(placement.apply(p));
        // Written as a negation so that a depth that is not a number is passed over too.
        if (!(seen.z >= view.near)) continue;
        const screenpoint screen = view.at(seen, divisor < 1 ? seen.z : float(divisor));
        const vec3f place = {screen.x, screen.y, seen.z};
        for (const axis along : AXES) {
            range[2 * along] = std::min(range[2 * along], truncated(place[along]));
            range[2 * along + 1] = std::max(range[2 * along + 1], truncated(place[along]));
        }
    }
    return range;
}

}  // namespace velk
