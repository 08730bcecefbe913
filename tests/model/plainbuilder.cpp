// The plain model's face slots, label groups and texture coordinates.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/plainmodel.h"
#include "toolkit/palette.h"

namespace velk::plain {
namespace {

using triangle = std::array<vec3f, 3>;
using trianglecoords = std::array<texcoord, 3>;

// Marks a face that the model leaves out.
constexpr i32 NO_SLOT = -1;
constexpr float PI = std::numbers::pi_v<float>;
constexpr trianglecoords WITHOUT_SPACE = {{{0, 1}, {1, 1}, {0, 0}}};

// Element i belongs to member `slots[i]`, or without slots to member i.
groups grouped(std::span<const i32> labels, const std::vector<i32>* slots = nullptr) {
    // Labels {2, 0, 2} without slots give the groups {1}, {} and {0, 2}. Negative labels and faces
    // without a slot join none. If all labels are negative, one empty group remains; without
    // labels there is no group.
    groups all(labels.empty() ? 0 : 1);
    for (i32 i = 0; i < std::ssize(labels); i++) {
        const i32 member = slots ? slots->at(i) : i;
        if (labels[i] < 0 || member == NO_SLOT) continue;
        if (labels[i] >= std::ssize(all)) all.resize(labels[i] + 1);
        all[labels[i]].push_back(member);
    }
    return all;
}

template <class T>
shared<T> inslotorder(std::span<const T> values, const std::vector<i32>& slots, i32 count) {
    if (!given(values)) return {};
    // With slots {2, -1, 0} and values {7, 8, 9}, a count of 3 gives {9, 0, 7} and a count of 2
    // gives {9, 0}. A slot that no value reaches stays 0.
    const auto sorted = shared<T>::zeroed(count);
    for (std::size_t i = 0; i < slots.size(); i++) {
        if (slots[i] != NO_SLOT && slots[i] < count) sorted[slots[i]] = values[i];
    }
    return sorted;
}

vec3f vertexof(const modelarrays& in, i32 v) { return vec3f::of(in.x[v], in.y[v], in.z[v]); }

triangle triangleof(const modelarrays& in, i32 face) {
    return {vertexof(in, in.a[face]), vertexof(in, in.b[face]), vertexof(in, in.c[face])};
}

trianglecoords mapplanar(const modelarrays& in, i32 s, const triangle& t) {
    const vec3f p = vertexof(in, in.spaces.p0[s]);
    const vec3f e1 = vertexof(in, in.spaces.p1[s]) - p, e2 = vertexof(in, in.spaces.p2[s]) - p;
    // g is at right angles to e2, so u is 0 along e2 and 1 at p1; h likewise makes v 0 along e1
    // and 1 at p2. Three points on one line make n zero, and the coordinates 0 / 0.
    const vec3f n = cross(e1, e2), g = cross(e2, n), h = cross(e1, n);
    const auto map = [&](const vec3f& at) {
        return texcoord{dot(g, at - p) / dot(g, e1), dot(h, at - p) / dot(h, e2)};
    };
    return {map(t[0]), map(t[1]), map(t[2])};
}

// A cylindrical, cube or spherical space.
class roundspace {
public:
    roundspace(const modelarrays& in, i32 s) : all(in.spaces), s(s), type(all.type[s]) {
        findcentre(in);
        const vec3f k = vec3f::of(all.k0[s], all.k1[s], all.k2[s]);
        // The sign of k0 picks the row to stretch: -2048 doubles the first, 2048 the third. A k1
        // of 64 leaves distances along the axis as they are.
        if (type == SPACE_CYLINDRICAL) f = {k.x < 0 ? -k.x / 1024 : 1, 64 / k.y, k.x > 0 ? k.x / 1024 : 1};
        if (type == SPACE_CUBE) f = {64 / k.x, 64 / k.y, 64 / k.z};
        if (type == SPACE_SPHERICAL) f = {k.x / 1024, k.y / 1024, k.z / 1024};
        // Must come after f is set, since the rows are multiplied by it.
        findrows();
    }

    trianglecoords map(const triangle& t) const {
        const float period = type == SPACE_CYLINDRICAL ? float(all.k2[s]) / 1024 : 1;
        trianglecoords uv;
        for (int k = 0; k < 3; k++) {
            const vec3f d = t[k] - centre;
            uv[k] = turned(type == SPACE_CUBE        ? oncube(d, sideof(t))
                           : type == SPACE_SPHERICAL ? onsphere(d)
                                                     : oncylinder(d, period));
        }
        // A quarter turn, rotation 1 or 3, has moved the longitude from u to v.
        const auto around = all.rotation[s] & 1 ? &texcoord::v : &texcoord::u;
        for (int k = 1; k < 3 && type != SPACE_CUBE; k++) {
            // Longitude jumps where the turn closes. A corner more than half a period from the
            // first is moved by a whole one: with a period of 1, 0.05 beside 0.95 becomes 1.05.
            if (uv[k].*around - uv[0].*around > period / 2) {
                uv[k].*around -= period;
            } else if (uv[0].*around - uv[k].*around > period / 2) {
                uv[k].*around += period;
            }
        }
        return uv;
    }

private:
    // Takes the middle of the box around every face in the space, not just the one being mapped,
    // so that they share a centre. mapface comes here only with a face of this space, so the box
    // is never empty.
    void findcentre(const modelarrays& in) {
        for (const axis a : {AXIS_X, AXIS_Y, AXIS_Z}) {
            float low = 2e9F, high = -2e9F;
            for (i32 face = 0; face < in.facecount; face++) {
                if (in.facespaces[face] != s) continue;
                for (const vec3f& p : triangleof(in, face)) low = std::min(low, p[a]), high = std::max(high, p[a]);
            }
            centre[a] = (low + high) * 0.5F;
        }
    }

    void findrows() {
        const i32 p0 = all.p0[s], p2 = all.p2[s];
        // p1 is the cosine of the angle to y, in 1/32767. It must lie within 32767 either way for
        // the root to be real.
        const float c = float(all.p1[s]) * (1 / 32767.0F), sine = float(std::sqrt(1 - double(c) * c));
        const float h = std::sqrt(float(i64(p0) * p0 + i64(p2) * p2));
        // The level axis to tilt around. An upright direction has no level part, so x is taken
        // instead of dividing by 0.
        const float kx = h == 0 ? 1 : float(-p2) / h, kz = h == 0 ? 0 : float(p0) / h;
        // Rows of the rotation that brings the direction onto y; q1 is that direction at length 1.
        // For (0, 32767, 0) they are the identity.
        const vec3f q0 = {kx * kx * (1 - c) + c, -sine * kz, kx * kz * (1 - c)}, q1 = {sine * kz, c, -sine * kx};
        const vec3f q2 = {kx * kz * (1 - c), sine * kx, kz * kz * (1 - c) + c};
        // The mask keeps the index from 0 to 16383, so an angle of -1 becomes 16320.
        const float sn = sintable[all.angle[s] * 64 & 0x3FFF], cs = costable[all.angle[s] * 64 & 0x3FFF];
        rows = {(q0 * cs + q2 * sn) * f.x, q1 * f.y, (q2 * cs - q0 * sn) * f.z};
    }

    vec3f local(const vec3f& d) const { return {dot(rows[0], d), dot(rows[1], d), dot(rows[2], d)}; }
    float offset(std::span<const i32> of) const { return float(of[s]) / 256; }
    static float longitude(double x, double z) { return float(std::atan2(x, z)) / (2 * PI) + 0.5F; }

    texcoord oncylinder(const vec3f& d, float period) const {
        const auto wide = [&](const vec3f& r) { return double(r.x) * d.x + double(r.y) * d.y + double(r.z) * d.z; };
        return {longitude(wide(rows[0]), wide(rows[2])) * period, local(d).y + offset(all.o0) + 0.5F};
    }

    texcoord onsphere(const vec3f& d) const {
        const vec3f p = local(d);
        // Height over distance from the centre is the sine of the latitude, so asin / PI runs from
        // -0.5 to 0.5.
        const float sine = p.y / widelength(p);
        return {longitude(p.x, p.z), float(std::asin(double(sine))) / PI + offset(all.o0) + 0.5F};
    }

    int sideof(const triangle& t) const {
        const vec3f n = local(cross(t[1] - t[0], t[2] - t[0]));
        // The rows carry the scales f. Dividing them out again lets the direction of the face
        // alone choose its side.
        const float x = n.x / f.x, y = n.y / f.y, z = n.z / f.z;
        // The comparisons are strict, so ties go on to x: a normal of (1, 1, 0) gives side 4, and
        // one of zero length side 5.
        if (std::abs(y) > std::abs(x) && std::abs(y) > std::abs(z)) return y > 0 ? 0 : 1;
        if (std::abs(z) > std::abs(x) && std::abs(z) > std::abs(y)) return z > 0 ? 2 : 3;
        return x > 0 ? 4 : 5;
    }

    texcoord oncube(const vec3f& d, int side) const {
        const auto [x, y, z] = local(d);
        const float o0 = offset(all.o0), o1 = offset(all.o1), o2 = offset(all.o2);
        const texcoord sides[] = {{x + o0, o2 - z}, {x + o0, z + o2}, {o0 - x, o1 - y},
                                  {x + o0, o1 - y}, {z + o2, o1 - y}, {o2 - z, o1 - y}};
        return {sides[side].u + 0.5F, sides[side].v + 0.5F};
    }

    texcoord turned(texcoord c) const {
        switch (all.rotation[s]) {
            case 1: return {-c.v, c.u};
            case 2: return {-c.u, -c.v};
            case 3: return {c.v, -c.u};
            default: return c;
        }
    }

    const texturespaces& all;
    i32 s, type;
    vec3f centre, f;
    std::array<vec3f, 3> rows;
};

trianglecoords mapface(const modelarrays& in, i32 face) {
    if (!given(in.facespaces) || in.facespaces[face] == 255) return WITHOUT_SPACE;
    const i32 s = in.facespaces[face], type = in.spaces.type[s];
    if (type < 0 || type > 3) return WITHOUT_SPACE;
    return type == SPACE_PLANAR ? mapplanar(in, s, triangleof(in, face)) : roundspace(in, s).map(triangleof(in, face));
}

}  // namespace

model::model(toolkit& tk, const modelarrays& in) : tk(tk), functionmask(in.functionmask) {
    buildflags = in.buildflags, ambient = in.ambient, contrast = in.contrast;
    vertexcount = in.vertexcount, boundscount = in.boundscount, defaultpriority = in.defaultpriority;
    positions = shared<vec4f>::zeroed(vertexcount);
    for (i32 v = 0; v < vertexcount; v++) positions[v].xyz() = vertexof(in, v);
    for (const u16 mask : in.vertexmasks) vertexmasks.add(mask);

    std::vector<i32> slots = assignslots(in);
    addbillboards(in, slots);
    // From here on facecount is final. assignslots and addbillboards both raise it, and sorting
    // any earlier would cut off the last faces.
    const auto sorted = [&](auto values) { return inslotorder(values, slots, facecount); };
    corners = {sorted(in.a), sorted(in.b), sorted(in.c)};
    fhsl = sorted(in.colours), facemasks = sorted(in.facemasks);
    facepriorities = sorted(in.priorities), facetypes = sorted(in.types), facealphas = sorted(in.alphas);
    // Reads facealphas, so it has to follow them.
    if (texturedfacecount > 0) maptextures(in, slots);

    if (functionmask & (FM_ANIMATE_COLOURS | FM_ANIMATE_ALPHA)) facelabels = grouped(in.facelabels, &slots);
    if (functionmask & FM_ANIMATE_VERTICES) vertexlabels = grouped(in.vertexlabels);
    exportindices.assign(in.exportindices.begin(), in.exportindices.begin() + 3 * in.exporttriangles + in.exportpoints);
}

// Numbers the textured faces first, then the untextured, and drops hidden ones and those whose
// texture has nomodel. Textures {none, 5, 6 with nomodel, 7} give the slots {2, 0, -1, 1} and a
// texturedfacecount of 2.
std::vector<i32> model::assignslots(const modelarrays& in) {
    std::vector<i32> slots(in.facecount, NO_SLOT), untextured;
    for (i32 i = 0; i < in.facecount; i++) {
        if (given(in.types) && in.types[i] == FACE_HIDDEN) continue;
        const u16 id = given(in.textureids) ? in.textureids[i] : TEXTURE_NONE;
        const texturedesc desc = tk.describe(id);
        if (id == TEXTURE_NONE || (buildflags & MODELBUILD_STRIPTEXTURES && desc.texelalpha)) {
            untextured.push_back(i);
        } else if (!desc.nomodel) {
            slots[i] = facecount++;
        }
    }
    texturedfacecount = facecount;
    for (const i32 i : untextured) slots[i] = facecount++;
    return slots;
}

void model::addbillboards(const modelarrays& in, std::vector<i32>& slots) {
    const std::size_t count = in.billboards.size() / 8;
    for (std::size_t j = 0; j < count; j++) {
        const std::span<const i32> r = in.billboards.subspan(7 * j, 7);
        // A dropped face that anchors a billboard gets a slot after all, behind the untextured
        // ones. A second billboard on it finds that slot and shares it.
        if (slots.at(r[0]) == NO_SLOT) slots[r[0]] = facecount++;
        billboards.push_back({.face = u16(slots[r[0]]),
                              .width = u16(r[1]),
                              .height = u16(r[2]),
                              .texture = u16(r[3]),
                              .blend = u8(r[5]),
                              .preblend = u8(r[4]),
                              .drawsprite = r[6] != 0});
        // Indexed by the caller's face number, as the sorted arrays are not filled yet. Alpha is
        // turned round: 0, or none given, becomes 255.
        params.add({withalpha(hslpalette[in.colours[r[0]]], 255 - (given(in.alphas) ? in.alphas[r[0]] : 0))});
    }
    if (functionmask & FM_ANIMATE_BILLBOARDS) billboardlabels = grouped(in.billboards.last(count));
}

void model::maptextures(const modelarrays& in, const std::vector<i32>& slots) {
    textureids = inslotorder(in.textureids, slots, texturedfacecount);
    for (shared<texcoord>& coords : texcoords) coords = shared<texcoord>::zeroed(texturedfacecount);
    for (i32 i = 0; i < in.facecount; i++) {
        const i32 slot = slots[i];
        if (slot == NO_SLOT || slot >= texturedfacecount) continue;
        const texturedesc d = tk.describe(textureids[slot]);
        // A u of 0.5 is stored as 32768 or as 8128. Wrapping in one direction only is not enough
        // for the larger unit.
        const float unit = facealphas.valueor(slot, 0) != 0 || seethrough(d) || (d.wrapu && d.wrapv) ? 65536 : 16256;
        const trianglecoords uv = mapface(in, i);
        for (int k = 0; k < 3; k++) texcoords[k][slot] = {unit * uv[k].u, unit * uv[k].v};
    }
}

}  // namespace velk::plain
