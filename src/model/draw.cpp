// The way into a model's draw. A model out of view is culled by its bounds, before any work for each vertex.
#include "model/modeldraw.h"

namespace velk {
namespace {

// The top end's x and y, the bottom end's x and y, a radius, and a 1 that marks the rest as
// written.
constexpr i32 PICKPOINT_LENGTH = 6;

void checkarrays(std::span<i32> pickpoint, const particlearrays& particles, bool withpriorities) {
    requireoptional(pickpoint, PICKPOINT_LENGTH, "pick");
    particles.check(withpriorities);
}

// The depths between which the model lies, taken as a cylinder around its y axis; none when it is out of view.
std::optional<depthrange> cull(const toolkit& tk, const matrix& tocamera, const modelbounds& box) {
    // Widening both ends by the radius along all three camera axes gives a box that holds the
    // cylinder however it is turned, provided that tocamera does not stretch.
    const vec3f top = tocamera.apply(vec3f::of(0, box.miny, 0)), bottom = tocamera.apply(vec3f::of(0, box.maxy, 0));
    const vec3f reach = vec3f::of(box.xzradius, box.xzradius, box.xzradius);
    const vec3f low = lowest(top, bottom) - reach, high = highest(top, bottom) + reach;
    if (low.z >= tk.far || tk.near >= high.z) return std::nullopt;

    // A positive offset projects smallest at the greatest depth, so the test errs towards keeping
    // the model. A scaled low.x of 300 at depths 100 to 200 projects to between 3 and 1.5, and is
    // kept for a right edge at 2.
    const float shrink = 1 / high.z;
    const viewbounds edge = tk.bounds();
    if (low.x * tk.scalex * shrink >= edge.right || edge.left >= high.x * tk.scalex * shrink) return std::nullopt;
    if (low.y * tk.scaley * shrink >= edge.bottom || edge.top >= high.y * tk.scaley * shrink) return std::nullopt;
    return depthrange{low.z, high.z};
}

// An end of the axis that lies before the near plane gives way to the point where the axis crosses that plane.
void writepickpoint(const projection& view, const matrix& tocamera, const modelbounds& box, i32 divisor,
                    std::span<i32> out) {
    const i32 x = (box.minx + box.maxx) >> 1, z = (box.minz + box.maxz) >> 1;
    vec3f top = tocamera.apply(vec3f::of(x, box.miny, z)), bottom = tocamera.apply(vec3f::of(x, box.maxy, z));
    if (top.z < view.near && bottom.z < view.near) return;
    // At least one end is seen by now, so at most one of the two calls cuts, and the divisor is
    // above 0. With near at 50, a seen z of 150 and a hidden z of -50, the factor is 100/200:
    // halfway along the axis.
    const auto cut = [&](vec3f& hidden, const vec3f& seen) {
        if (!(hidden.z < view.near)) return;
        hidden = seen + (hidden - seen) * ((seen.z - view.near) / (seen.z - hidden.z));
        hidden.z = view.near;
    };
    cut(top, bottom);
    cut(bottom, top);

    const auto project = [&](const vec3f& p) { return view.at(p, modeldraw::projecteddepth(divisor, p.z)); };
    const vec3f& farther = top.z > bottom.z ? top : bottom;
    const float radius = project(farther + vec3f::of(box.xzradius, 0, 0)).x - project(farther).x;
    const std::array<float, PICKPOINT_LENGTH> values = {project(top).x,    project(top).y, project(bottom).x,
                                                        project(bottom).y, radius,         1};
    std::ranges::transform(values, out.begin(), [](float value) { return truncated(value); });
}

}  // namespace

u32 modeldrawcount = 0;

void model::draw(const matrix& placement, rendercontext& rc, std::span<i32> pickpoint, i32 divisor,
                 const particlearrays& particles) {
    checkarrays(pickpoint, particles, bool(facepriorities));
    if (facecount == 0) return;
    velk::toolkit& tk = *toolkit;
    const matrix tocamera = matrix::multiply(*tk.camera, placement);
    // The call of bounds() has to come before writepickpoint, which is handed the field box
    // directly.
    std::optional<depthrange> depths = cull(tk, tocamera, bounds());
    if (!depths) return;
    if (given(pickpoint)) writepickpoint(tk.targetprojection(), tocamera, box, divisor, pickpoint);

    ensurelit();
    modellights lights;
    // The lights are moved into model space, so that faces can be lit with the model's own normals
    // and positions, unturned.
    if ((buildflags & MODELBUILD_POINTLIGHTS) && tk.pointlightcount > 0) {
        ensurenormals();
        lights = modellights(tk, placement);
    }
    modeldrawcount++;
    particles.project(tk, rc, *depths);
    // The far end decides, unless there is height fog. This affects more than colour: with fog on,
    // drawface leaves out the faces that the near plane cuts.
    const bool fog = tk.heightfog || tk.infog(depths->max);
    modeldraw{*this,   tk,     rc,  particles,   placement, tocamera, divisor, tk.clipprojection(),
              *depths, lights, fog, tk.heightfog}
        .renderfaces();
}

void drawmodels(toolkit& tk, const modellist& parts, const matrix& placement, rendercontext& rc,
                std::span<i32> pickpoint, i32 divisor, const particlearrays& particles) {
    checkarrays(pickpoint, particles, false);
    i32 count = 0;
    model* last = nullptr;  // of those that were built in a pool
    for (model* const part : parts) {
        if (part) count++;
        if (part && (part->manager.get() || part->manager.broken())) last = part;
    }
    // Parts without a pool are counted and merged, but cannot supply the memory for a merge, so on
    // their own they draw nothing.
    if (!last) return;
    if (count == 1) return last->draw(placement, rc, pickpoint, divisor, particles);
    // The merged model lasts for this one draw. Its own draw checks the particles again, now that
    // it is known whether there are priorities.
    model whole(tk);
    whole.merge(*last->manager, parts);
    whole.draw(placement, rc, pickpoint, divisor, particles);
}

}  // namespace velk
