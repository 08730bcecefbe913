// The order in which a model's faces and particles are drawn. There is no depth buffer: they are sorted into buckets
// of depth, far to near, and then by priority. The cost is linear in their number, and nothing is allocated.
#include <bit>
#include <numeric>

#include "model/modeldraw.h"
#include "raster/faces.h"

namespace velk {
namespace {

constexpr float THIRD = 1.0F / 3;

constexpr i32 BUCKET_BITS = 11;

// Priorities below the first late one are drawn in their order, and the late ones among them by depth.
constexpr u8 FACE_PRIORITIES = 12, FIRST_LATE_PRIORITY = 10;

// Where a billboard goes whose centre is not beyond the near plane.
constexpr i32 NOWHERE = -100000;

using itemlist = std::span<drawitem>;

// A counting sort, which keeps the order of equal keys. Returns where the items of each key end.
template <std::size_t KEYS, class Key>
std::array<u32, KEYS> sortbykey(itemlist from, drawitem* to, Key keyof) {
    std::array<u32, KEYS> next = {};
    for (const drawitem item : from) next[keyof(item)]++;
    std::exclusive_scan(next.begin(), next.end(), next.begin(), 0U);
    for (const drawitem item : from) to[next[keyof(item)]++] = item;
    return next;
}

// Buckets are a power of two deep, as shallow as their number allows.
struct bucketscale {
    explicit bucketscale(const depthrange& depths) : nearest(depths.min) {
        const auto range = u32(truncated(depths.max - depths.min));
        shift = range + 2 > FACE_BUCKETS ? std::bit_width(range) - BUCKET_BITS : 0;
        count = (range >> shift) + 2;
    }

    u32 offace(const projectedface& face) const {
        const double depth = (double(face.c.camera.z) + face.b.camera.z + face.a.camera.z) * THIRD - nearest;
        return truncatedlow(depth) >> shift;
    }
    u32 ofparticle(float depth) const { return u32(truncated(depth - nearest) >> shift); }

    float nearest;
    u32 shift, count;
};

class facepipeline {
public:
    explicit facepipeline(const modeldraw& draw) : draw(draw), m(draw.m), rc(draw.rc), scale(draw.depths) {}

    void run() {
        const bool anybefore = project();
        if (m.billboards) placebillboards();
        if (!findfaces(anybefore)) return;
        findparticles();
        const itemlist items = sortbydepth();
        if (m.facepriorities) return drawbypriority(items);
        for (const drawitem item : items) drawone(item);
    }

private:
    // True when some vertex lies before the near plane.
    bool project() const {
        const std::span<const vec4f> vertices = m.meshvertices();
        if (draw.heightfog) {
            for (std::size_t i = 0; i < vertices.size(); i++) rc.pointheights[i] = draw.placement.apply(vertices[i]).y;
        }
        if (draw.divisor == PERSPECTIVE) return transformproject(draw.tocamera, vertices, rc.points.data(), draw.view);
        return transformprojectscaled(draw.tocamera, vertices, rc.points.data(), draw.view, draw.divisor);
    }

    void placebillboards() const {
        const projection view = draw.tk.targetprojection();
        std::fill_n(rc.facebillboards.begin(), m.facecount, modeldraw::NO_BILLBOARD);
        for (i32 i = 0; i < m.billboardcount(); i++) {
            rc.facebillboards[m.billboards[i].face] = i;
            place(m.billboards[i], m.billboardparams[i], view);
        }
    }

    void place(billboard& sprite, const billboardparams& params, const projection& view) const {
        const auto [a, b, c] = m.corners(sprite.face);
        const vec3f middle = (m.positions[a] + m.positions[b] + m.positions[c]) * THIRD;
        const vec3f centre = draw.tocamera.apply(middle) + vec3f{params.offsetx, params.offsety, 0};
        if (centre.z <= view.near) {
            sprite.screenx = NOWHERE;
            sprite.screenwidth = 0;
            return;
        }
        const float depth = modeldraw::projecteddepth(draw.divisor, centre.z);
        sprite.screenx = truncated(view.at(centre, depth).x);
        sprite.screeny = truncated(view.at(centre, depth).y);
        sprite.screenwidth = truncated(float(sprite.width) * params.scalex * view.scalex / depth);
        sprite.screenheight = truncated(float(sprite.height) * params.scaley * view.scaley / depth);
    }

    // False when a face lies outside the model's depths, which ends the whole draw.
    bool findfaces(bool anybefore) {
        const auto clipwidth = float(drawtarget.width());
        for (i32 face = 0; face < m.facecount; face++) {
            if (!m.faceshows(face)) continue;
            const projectedface shape = {rc.points[m.facea[face]], rc.points[m.faceb[face]], rc.points[m.facec[face]]};
            const int before = anybefore ? shape.cornersbefore(draw.view.near) : 0;
            if (before > 0) {
                const vec3f &a = shape.a.camera, &b = shape.b.camera, &c = shape.c.camera;
                if (before == 3 || dot(b, cross(a - b, c - b)) <= 0) continue;
            } else if ((shape.facesaway() || shape.offscreen(clipwidth)) &&
                       draw.billboardof(face) == modeldraw::NO_BILLBOARD) {
                continue;
            }
            rc.faceflags[face] = before > 0;
            const u32 bucket = scale.offace(shape);
            if (bucket >= scale.count) return false;
            rc.buckets[found++] = {u16(face), u16(bucket)};
        }
        return true;
    }

    void findparticles() {
        for (i32 i = 0; i < draw.particles.count; i++) {
            const float depth = rc.particles[i].camera.z;
            if (depth < draw.view.near || scale.ofparticle(depth) >= scale.count) continue;
            rc.buckets[found++] = {u16(rc.facecapacity + i), u16(scale.ofparticle(depth))};
        }
    }

    // In two digits, so that a model of few faces does not pay for the many buckets that it leaves empty.
    itemlist sortbydepth() const {
        constexpr u32 BASE = 64;
        static_assert(FACE_BUCKETS <= BASE * BASE);
        const itemlist items = rc.buckets.items().first(found), halfway = rc.prioritylists.items().first(found);
        sortbykey<BASE>(items, halfway.data(), [](drawitem item) { return BASE - 1 - item.bucket % BASE; });
        sortbykey<BASE>(halfway, items.data(), [](drawitem item) { return BASE - 1 - item.bucket / BASE; });
        return items;
    }

    u8 priorityof(drawitem item) const {
        const i32 particle = item.index - rc.facecapacity;
        const u8 priority = particle < 0 ? m.facepriorities[item.index] : draw.particles.priorities[particle];
        return std::min<u8>(priority, FACE_PRIORITIES - 1);
    }

    // Late items go before priorities 0, 3 and 5 for as long as they are farther than the mean of two other lists.
    void drawbypriority(itemlist items) const {
        const itemlist sorted = rc.prioritylists.items().first(items.size());
        const auto ends =
            sortbykey<FACE_PRIORITIES>(items, sorted.data(), [this](drawitem item) { return priorityof(item); });
        const auto list = [&](int priority) {
            return sorted.first(ends[priority]).subspan(priority == 0 ? 0 : ends[priority - 1]);
        };
        const auto meanbucket = [&](int one, int other) {
            std::size_t sum = 0;
            for (const itemlist each : {list(one), list(other)}) {
                for (const drawitem item : each) sum += item.bucket;
            }
            return sum / std::max<std::size_t>(list(one).size() + list(other).size(), 1);
        };
        itemlist late = sorted.subspan(ends[FIRST_LATE_PRIORITY - 1]);
        const auto drawlatebeyond = [&](std::size_t bucket) {
            for (; !late.empty() && late.front().bucket > bucket; late = late.subspan(1)) drawone(late.front());
        };
        for (int priority = 0; priority < FIRST_LATE_PRIORITY; priority++) {
            if (priority == 0) drawlatebeyond(meanbucket(1, 2));
            if (priority == 3) drawlatebeyond(meanbucket(3, 4));
            if (priority == 5) drawlatebeyond(meanbucket(6, 8));
            for (const drawitem item : list(priority)) drawone(item);
        }
        for (const drawitem item : late) drawone(item);
    }

    void drawone(drawitem item) const {
        if (item.index < rc.facecapacity) return draw.drawface(item.index);
        draw.particles.drawparticle(draw.tk, rc, item.index - rc.facecapacity);
    }

    const modeldraw& draw;
    const model& m;
    rendercontext& rc;
    const bucketscale scale;
    std::size_t found = 0;
};

}  // namespace

void modeldraw::renderfaces() const {
    if (m.facecount > rc.facecapacity) throw RuntimeException("numf invalid");
    rc.requirepoints(m.vertexcount);
    facepipeline(*this).run();
}

}  // namespace velk
