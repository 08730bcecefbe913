// The plain model's way to the screen: cull, pick point, buckets, priorities, faces, billboards and particles.
#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <map>

#include "model/plainmodel.h"
#include "raster/triangles.h"
#include "sprite/sprite.h"

namespace velk::plain {
namespace {

// Draws a model, or a batch of loose particles, onto the toolkit's target. model::draw rejects a
// model that misses the view, then hands its placement and depth range to a painter, whose
// constructor projects vertices and particles once for the later steps to read. drawall sorts
// surviving faces and particles into depth buckets, regroups them if the model has priorities, and
// paints in that order, so later items cover earlier ones. Cutting, lighting and fog are settled
// face by face before rasterize. drawloose bypasses the painter and keeps array order.
constexpr float THIRD = 0.333333343F;

std::vector<particle> projectparticles(const toolkit& tk, const particlearrays& all, depthrange& depths) {
    std::vector<particle> records(all.count);
    transformparticles(*tk.camera, all.positions.first(3 * records.size()), records.data(), tk.targetprojection(),
                       depths);
    return records;
}

void drawparticle(toolkit& tk, const particlearrays& all, i32 i, const particle& at) {
    // Apparent size shrinks with whole depth, and a depth of 0 divides by 1 instead. A stored size
    // of 4096 at depth 256 gives 1024 / 256 = 4, so a circle of radius 2 or a sprite 8 pixels
    // wide.
    const i32 z = truncated(at.camera.z), size = (all.sizes[i] >> 2) / (z == 0 ? 1 : z);
    const i32 x = truncated(at.screen.x), y = truncated(at.screen.y), radius = size >> 1;
    if (size == 0) return;
    if (all.textures[i] == TEXTURE_NONE) return tk.fillcircle(x, y, radius, all.colours[i], BLEND_TRANSPARENT);
    if (const textureentry* const entry = tk.texture(all.textures[i])) {
        asm_sprite_32(tk, *entry)
            .drawscaled(x - 2 * radius, y - 2 * radius, 2 * size, 2 * size,
                        {PREBLEND_MULTIPLY, all.colours[i], BLEND_TRANSPARENT});
    }
}

// A divisor of -1 means true perspective, dividing by the point's own depth; other values replace
// that depth for every point, so distance no longer changes the size. The result lists y before x.
screenpoint ontarget(const toolkit& tk, const vec3f& p, i32 divisor) {
    const float w = divisor == -1 ? p.z : float(divisor);
    return {p.y * tk.scaley / w + tk.centrey, p.x * tk.scalex / w + tk.centrex};
}

// Projects the two ends of the model's vertical middle line and its radius. out needs six entries:
// x and y of the miny end, x and y of the maxy end, the radius in pixels, and a 1 that marks them
// as written. If both ends lie before the near plane, out stays untouched.
void writepickpoint(const toolkit& tk, const matrix& tocamera, const modelbounds& b, i32 divisor, std::span<i32> out) {
    const i32 x = (b.minx + b.maxx) >> 1, z = (b.minz + b.maxz) >> 1;
    std::array ends = {tocamera.apply(vec3f::of(x, b.miny, z)), tocamera.apply(vec3f::of(x, b.maxy, z))};
    // A copy, not a reference, because the loop below may move the ends while far must stay put.
    const vec3f far = ends[0].z > ends[1].z ? ends[0] : ends[1];
    if (far.z < tk.near) return;
    for (int k = 0; k < 2; k++) {
        vec3f& end = ends[k];
        if (end.z < tk.near) {
            // Slides the end along the line until it meets the near plane. With far at depth 150,
            // the end at 0 and near at 50, the fraction is 100 / 150, which lands on 50. The
            // divisor cannot be zero, since far is at or beyond near and the end is before it.
            end = far + (end - far) * ((far.z - tk.near) / (far.z - end.z));
            // Set outright so that float rounding cannot leave the depth slightly off the plane
            // before it is divided by.
            end.z = tk.near;
        }
        out[2 * k] = truncated(ontarget(tk, end, divisor).x);
        out[2 * k + 1] = truncated(ontarget(tk, end, divisor).y);
    }
    out[4] = truncated(ontarget(tk, far + vec3f::of(b.xzradius, 0, 0), divisor).x - ontarget(tk, far, divisor).x);
    out[5] = 1;
}

// Expects t from 0 to 1 and turns it into a 16-bit weight, so the mix runs in whole numbers. From
// 0 to 255 at t = 0.5 the weight is 32767 and the channel becomes 127. Alpha is mixed in the same
// way.
u32 lerpcolour(u32 from, u32 to, float t) {
    const i32 weight = u16(truncated(t * 65535));
    const auto lerp = [&](i32 a, i32 b) { return std::clamp(a + ((b - a) * weight >> 16), 0, 255); };
    return withalpha(perchannel(lerp, from, to), lerp(alphaof(from), alphaof(to)));
}

struct facecorner {
    projectedvertex at;
    u32 colour;
    texcoord uv;
};

using facecorners = std::array<facecorner, 3>;

struct item {
    bool isparticle;
    i32 index, bucket;
};

// One draw of a model that was not culled.
class painter {
public:
    painter(const model& m, const matrix& placement, i32 divisor, const particlearrays& particles, depthrange range)
        : m(m), tk(m.tk), placement(placement), divisor(divisor), particles(particles), depths(range) {
        // Must come before the fog test, because projecting the particles receives depths by
        // reference and fartonear later relies on the same range to place them.
        records = projectparticles(tk, particles, depths);
        // Distance fog counts only when the model's far side reaches into the fog band: with far
        // at 3500 and a range of 512, anything deeper than 2988 switches it on for the whole
        // model.
        fogged = tk.heightfog || (tk.fogrange > 0 && depths.max > tk.far - tk.fogrange);
        pointlit = m.buildflags & MODELBUILD_POINTLIGHTS && tk.pointlightcount > 0;
        // Only the first boundscount vertices are projected, so a face may refer to those alone;
        // points.at in cornersof throws for a higher index.
        for (i32 v = 0; v < m.boundscount; v++) {
            projectedvertex* const out = &points.emplace_back();
            if (divisor == -1) transformproject(tocamera, {&m.positions[v], 1}, out, tk.clipprojection());
            if (divisor != -1)
                transformprojectscaled(tocamera, {&m.positions[v], 1}, out, tk.clipprojection(), divisor);
        }
        for (i32 j = 0; j < std::ssize(m.billboards); j++) anchored[m.billboards[j].face] = j;
    }

    void drawall() const {
        if (m.facepriorities) return drawbypriority(fartonear());
        for (const item& each : fartonear()) draw(each);
    }

private:
    // Gathers a face's corners by value, so lighting and fog can alter the colours without
    // touching the model's stored ones. Mind the index order: corners and texcoords go by corner
    // then face, litcolours by face then corner.
    facecorners cornersof(i32 f) const {
        const auto one = [&](int k) {
            return facecorner{points.at(m.corners[k][f]), m.litcolours[f][k],
                              f < m.texturedfacecount ? m.texcoords[k][f] : texcoord()};
        };
        return {one(0), one(1), one(2)};
    }

    bool toonear(const facecorner& c) const { return c.at.camera.z < tk.near; }
    i64 nearcount(const facecorners& c) const {
        return std::ranges::count_if(c, [&](const facecorner& each) { return toonear(each); });
    }

    // ---- Order ----

    bool survives(i32 f, const facecorners& corners) const {
        const projectedvertex &a = corners[0].at, &b = corners[1].at, &c = corners[2].at;
        if (!m.shows(f) || nearcount(corners) == 3) return false;
        // A face crossing the near plane has no usable screen positions for all its corners, so
        // its facing is tested in camera space instead.
        if (nearcount(corners) > 0) return dot(b.camera, cross(a.camera - b.camera, c.camera - b.camera)) > 0;
        // A face carrying a billboard is kept even when turned away or off to the side, since the
        // billboard may still be visible.
        if (anchored.contains(f)) return true;
        const auto [left, right] = std::minmax({a.screen.x, b.screen.x, c.screen.x});
        if (right < 0 || left > float(drawtarget.width())) return false;
        // Keeps one winding on screen. Corners (0,10), (10,0), (0,0) give -100 < 0 and stay;
        // listed the other way round they go. A face with no area gives 0 < 0 and goes too.
        return (c.screen.x - b.screen.x) * (a.screen.y - b.screen.y) <
               (c.screen.y - b.screen.y) * (a.screen.x - b.screen.x);
    }

    // Bucket sort by depth, returned from the farthest bucket to the nearest. Inside a bucket,
    // faces keep their index order and particles follow them, so particles paint over faces of
    // equal depth.
    std::vector<item> fartonear() const {
        const u32 range = truncated(depths.max - depths.min);
        // Keeps the bucket count bounded for deep models. A range of 5000 has 13 bits, so the
        // shift is 2 and there are 1250 + 2 buckets; up to a range of 2198 each unit of depth has
        // its own.
        const int shift = range + 2 > 2200 ? int(std::bit_width(range)) - 11 : 0;
        std::vector<std::vector<item>> buckets((range >> shift) + 2);
        for (i32 f = 0; f < m.facecount; f++) {
            const facecorners c = cornersof(f);
            if (!survives(f, c)) continue;
            const double depth = (double(c[2].at.camera.z) + c[1].at.camera.z + c[0].at.camera.z) * THIRD - depths.min;
            const u32 bucket = u32(i64(depth)) >> shift;
            // A depth before depths.min turns into a huge unsigned number and ends up here as
            // well. One such face empties the whole order, so nothing of the model is drawn,
            // particles included.
            if (bucket >= buckets.size()) return {};
            buckets[bucket].push_back({false, f, i32(bucket)});
        }
        for (i32 i = 0; i < particles.count; i++) {
            const i32 bucket = truncated(records[i].camera.z - depths.min) >> shift;
            if (records[i].camera.z >= tk.near) buckets.at(bucket).push_back({true, i, bucket});
        }
        std::vector<item> order;
        for (std::size_t k = buckets.size(); k-- > 0;) order.insert(order.end(), buckets[k].begin(), buckets[k].end());
        return order;
    }

    // Priorities 0 to 9 are painted in turn, whatever their depth, with far-to-near order kept
    // inside each. Priorities 10 and up are slotted in between by depth: before 0, 3 and 5 they
    // are compared with the average bucket of two other lists, and the rest come last.
    void drawbypriority(const std::vector<item>& order) const {
        std::array<std::vector<item>, 12> lists;
        for (const item& each : order) {
            const u8 priority = each.isparticle ? particles.priorities[each.index] : m.facepriorities[each.index];
            lists[std::min<u8>(priority, 11)].push_back(each);
        }
        // List 11 queues behind list 10, so none of it can be drawn until list 10 is used up.
        std::deque<item> late(lists[10].begin(), lists[10].end());
        late.insert(late.end(), lists[11].begin(), lists[11].end());
        const auto drawlatebeyond = [&](int p, int q) {
            i32 sum = 0, count = 0;
            for (const int list : {p, q}) {
                for (const item& each : lists[list]) sum += each.bucket, count++;
            }
            // Stops at the first late item that is not beyond the average. If the two lists hold
            // buckets 40 and 60, the average is 50, so late items at 70 and 55 are drawn now and
            // one at 30 waits. With both lists empty the average counts as 0.
            for (; !late.empty() && late.front().bucket > (count ? sum / count : 0); late.pop_front())
                draw(late.front());
        };
        for (int p = 0; p < 10; p++) {
            if (p == 0) drawlatebeyond(1, 2);
            if (p == 3) drawlatebeyond(3, 4);
            if (p == 5) drawlatebeyond(6, 8);
            for (const item& each : lists[p]) draw(each);
        }
        for (const item& each : late) draw(each);
    }

    // ---- Faces ----

    void draw(const item& it) const {
        if (it.isparticle) return drawparticle(tk, particles, it.index, records[it.index]);
        const i32 f = it.index;
        facecorners corners = cornersof(f);
        const bool cut = nearcount(corners) > 0, hasbillboard = anchored.contains(f);
        // Cut corners are made without fog or point lighting, so under either of these a face
        // crossing the near plane is left out entirely.
        if (cut && (fogged || pointlit)) return;
        // With drawsprite set the billboard stands in for its face; otherwise it is painted over
        // the face at the end.
        if (!cut && hasbillboard && m.billboards[anchored.at(f)].drawsprite) return drawbillboard(anchored.at(f));
        const textureentry* const texture = f < m.texturedfacecount ? tk.texture(m.textureids[f]) : nullptr;
        if (texture && texture->desc.nomodel) return;
        if (cut) return drawcut(f, corners, texture);

        if (pointlit && (fogged || !texture || texture->desc.kind != 6)) addpointlights(f, corners);
        const std::array<i32, 3> clear = clearness(f, corners);
        // 16 is the lowest clearness, so a textured face with 16 at all corners is fully fogged
        // and skipped. An untextured one is still painted, blended towards the fog colour.
        if (texture && clear == std::array{16, 16, 16}) return;
        const bool fog = clear != std::array{255, 255, 255};
        for (int k = 0; k < 3; k++) {
            u32& colour = corners[k].colour;
            // Textured faces carry clearness to the rasterizer in the colour's alpha, halved from
            // 16..255 to 8..127. Untextured ones are blended here, where the weight 271 - clear
            // turns 16 into 255 and 255 into 16.
            if (texture && fog) colour = withalpha(colour, clear[k] >> 1);
            if (!texture && fogged) colour = blendcolour(colour, tk.fogcolour, u8(271 - clear[k]));
        }
        rasterize(f, corners, texture, fog);
        if (hasbillboard) drawbillboard(anchored.at(f));
    }

    std::array<i32, 3> clearness(i32 f, const facecorners& corners) const {
        std::array<i32, 3> clear = {255, 255, 255};
        for (int k = 0; k < 3 && fogged; k++) {
            // Height fog depends on the corner's height after placement, not on the camera: a
            // height of 100 gives 155. Distance fog takes what is left before the far plane.
            const float height = placement.apply(m.cornerpositions(f)[k]).y + float(tk.heightfogoffset);
            clear[k] = std::clamp(tk.heightfog ? 255 - truncated(height) : truncated(tk.far - corners[k].at.camera.z),
                                  16, 255);
        }
        return clear;
    }

    // Adds each light's share to the red, green and blue of every corner, keeping alpha. Face
    // types above FACE_FLAT are left as they are.
    void addpointlights(i32 f, facecorners& corners) const {
        const u8 type = m.facetypes.valueor(f, FACE_SMOOTH);
        for (int k = 0; k < 3 && type <= FACE_FLAT; k++) {
            const vec3f normal = type == FACE_FLAT ? m.facenormals[f] : m.vertexnormal(m.corners[k][f]);
            const u32 before = corners[k].colour;
            corners[k].colour &= ALPHA_MASK;
            for (const int shift : {0, 8, 16}) {
                const u32 channel = before >> shift & 0xFF;
                u32 sum = channel;
                for (i32 i = 0; i < tk.pointlightcount; i++) {
                    // Takes the light into the model's own space, where positions and normals are
                    // stored. The transpose undoes the placement only if that is a pure rotation
                    // with a shift.
                    const vec3f light = placement.transposed().linear(tk.pointlightpos[i] - placement.translation());
                    const vec3f d = light - m.cornerpositions(f)[k];
                    const float square = dot(d, d), facing = std::max(0.0F, dot(normal, d) / std::sqrt(square));
                    const u32 strength = truncated(double(tk.pointlightrange[i]) / square * facing);
                    // Light is scaled by the channel's own value. With strength 256, light 255 and
                    // channel 128, the product gives 127 and the sum 255, which the clamp below
                    // lowers to 252.
                    sum += strength * ((tk.pointlightcolour[i] >> shift & 0xFF) * channel >> 8) >> 8;
                }
                corners[k].colour |= std::clamp(sum, 4U, 252U) << shift;
            }
        }
    }

    // Replaces each corner before the near plane with points where its edges cross the plane. One
    // near corner leaves four points, two leave three, and the result is painted as a fan around
    // the first.
    void drawcut(i32 f, const facecorners& corners, const textureentry* texture) const {
        const projection view = tk.clipprojection();
        std::vector<facecorner> outline;
        for (int k = 0; k < 3; k++) {
            const facecorner& from = corners[k];
            if (!toonear(from)) outline.push_back(from);
            // The previous corner is taken before the next one, which keeps the outline in the
            // face's winding.
            for (const facecorner& to : {corners[(k + 2) % 3], corners[(k + 1) % 3]}) {
                if (!toonear(from) || toonear(to)) continue;
                // From depth 30 to 130 with near at 50, t is 0.2; position, colour and texture
                // coordinates all use the same t.
                const float t = (view.near - from.at.camera.z) / (to.at.camera.z - from.at.camera.z);
                const vec3f p = from.at.camera + (to.at.camera - from.at.camera) * t;
                const screenpoint at = {p.y * view.scaley / view.near + view.centrey,
                                        p.x * view.scalex / view.near + view.centrex};
                outline.push_back({{{}, at, 1 / view.near},
                                   lerpcolour(from.colour, to.colour, t),
                                   {from.uv.u + (to.uv.u - from.uv.u) * t, from.uv.v + (to.uv.v - from.uv.v) * t}});
            }
        }
        for (std::size_t k = 2; k < outline.size(); k++)
            rasterize(f, {outline[0], outline[k - 1], outline[k]}, texture, false);
    }

    void rasterize(i32 f, const facecorners& corners, const textureentry* texture, bool fog) const {
        rasterstate rs;
        for (int k = 0; k < 3; k++) {
            rs.vertex[k] = corners[k].at.screen;
            rs.q[k] = corners[k].at.q;
            rs.colour[k] = corners[k].colour;
            if (texture) rs.u[k] = corners[k].uv.u + texture->uoffset, rs.v[k] = corners[k].uv.v + texture->voffset;
        }
        // An alpha of 0 means opaque, and it is also the default for a model without face alphas.
        // It decides between the blending and the plain routines below.
        const u8 alpha = m.facealphas.valueor(f, 0);
        rs.setconstantalpha(alpha);
        if (!texture) return alpha ? dispatch_gouraud_alpha(rs) : drawtriangle(&tri::tri_gouraud, rs);
        rs.texture[0] = texture->texels;
        rs.setfogcolour(tk.fogcolour);
        const texturedesc& d = texture->desc;
        if (seethrough(d))
            return alpha || d.texelalpha ? dispatch_wrap_texalpha(rs, fog) : dispatch_wrap_key(rs, d.blendtype, fog);
        if (alpha) return dispatch_wrap_alpha(rs, d.blendtype, fog);
        dispatch_textured(rs, d.blendtype, d.wrapu, d.wrapv, fog);
    }

    void drawbillboard(i32 j) const {
        const billboard& b = m.billboards[j];
        const billboardparams& q = m.params[j];
        const std::array<vec3f, 3> p = m.cornerpositions(b.face);
        // The offset is added after the move to camera space, so it shifts the billboard along the
        // screen's axes however the model is turned.
        const vec3f centre = tocamera.apply((p[0] + p[1] + p[2]) * THIRD) + vec3f{q.offsetx, q.offsety, 0};
        const textureentry* const entry = tk.texture(b.texture);
        if (centre.z <= tk.near || !entry) return;
        const screenpoint at = ontarget(tk, centre, divisor);
        const float w = divisor == -1 ? centre.z : float(divisor);
        // These are half extents, doubled in the call below. A width of 64 at scale 1, with
        // tk.scalex 512 and depth 1024, gives 32, so the sprite is 64 pixels wide.
        const i32 width = truncated(b.width * q.scalex * tk.scalex / w),
                  height = truncated(b.height * q.scaley * tk.scaley / w);
        sprite_32(tk, *entry)
            .drawscaled(truncated(at.x) - width, truncated(at.y) - height, 2 * width, 2 * height,
                        {b.preblend, q.colour, b.blend});
    }

    const model& m;
    toolkit& tk;
    // Must stay declared after tk and placement, because members are initialised in declaration
    // order and tocamera is built from both.
    const matrix placement, tocamera = matrix::multiply(*tk.camera, placement);
    const i32 divisor;
    const particlearrays& particles;
    depthrange depths;
    bool fogged, pointlit;
    std::vector<particle> records;
    std::vector<projectedvertex> points;
    std::map<i32, i32> anchored;  // from a face to the last of its billboards
};

}  // namespace

void model::draw(const matrix& placement, const rendercontext& rc, std::span<i32> pickpoint, i32 divisor,
                 const particlearrays& particles) {
    if (facecount == 0) return;
    const matrix tocamera = matrix::multiply(*tk.camera, placement);
    const modelbounds b = bounds();
    const vec3f top = tocamera.apply(vec3f::of(0, b.miny, 0)), foot = tocamera.apply(vec3f::of(0, b.maxy, 0));
    // Bounds the model by its vertical middle line widened by the radius on every axis, which is
    // cheaper than transforming all vertices.
    const auto low = [&](axis a) { return std::min(top[a], foot[a]) - b.xzradius; };
    const auto high = [&](axis a) { return std::max(top[a], foot[a]) + b.xzradius; };
    if (low(AXIS_Z) >= tk.far || tk.near >= high(AXIS_Z)) return;
    // Dividing by the farthest depth gives the smallest offset from the centre an edge can have,
    // so a model is rejected only when that still falls outside. A low x of 900 at depth 1000 with
    // scale 512 gives 460, beyond a right side of 256.
    const float k = 1 / high(AXIS_Z);
    const viewbounds view = tk.bounds();
    if (low(AXIS_X) * tk.scalex * k >= view.right || view.left >= high(AXIS_X) * tk.scalex * k) return;
    if (low(AXIS_Y) * tk.scaley * k >= view.bottom || view.top >= high(AXIS_Y) * tk.scaley * k) return;

    if (given(pickpoint)) writepickpoint(tk, tocamera, b, divisor, pickpoint);
    // Edits that change the lighting clear litcolours, and the colours are rebuilt here on the
    // next visible draw.
    if (!litcolours) relight();
    modeldrawcount++;
    if (facecount > rc.facecapacity) throw RuntimeException("numf invalid");
    if (vertexcount > rc.pointcapacity) throw RuntimeException("nump invalid");
    painter(*this, placement, divisor, particles, {low(AXIS_Z), high(AXIS_Z)}).drawall();
}

void drawmodels(toolkit& tk, std::vector<model*> parts, const matrix& placement, const rendercontext& rc,
                std::span<i32> pickpoint, i32 divisor, const particlearrays& particles) {
    // parts is the function's own copy, so dropping nulls leaves the caller's list alone. A single
    // part is drawn directly, without building a merged model, and an empty list draws nothing.
    std::erase(parts, nullptr);
    if (parts.size() == 1) parts[0]->draw(placement, rc, pickpoint, divisor, particles);
    if (parts.size() > 1) model::merged(tk, parts).draw(placement, rc, pickpoint, divisor, particles);
}

void drawloose(toolkit& tk, const particlearrays& batch) {
    depthrange unused;
    const std::vector<particle> records = projectparticles(tk, batch, unused);
    const rect clip = tk.clip();
    for (i32 i = 0; i < batch.count; i++) {
        const float z = std::trunc(records[i].camera.z);
        const i32 x = truncated(records[i].screen.x), y = truncated(records[i].screen.y);
        // Tests only the particle's centre, edges included, so one centred just outside the clip
        // vanishes whole. Depth is cut to a whole number first: with near at 50, 50.9 passes and
        // 49.9 does not.
        if (z < tk.near || z > tk.far || x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) continue;
        drawparticle(tk, batch, i, records[i]);
    }
}

}  // namespace velk::plain
