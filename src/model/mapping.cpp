/*
 * Turns each textured face's texture space into one texture coordinate per corner and stores them
 * in the mesh under the face's slot. A mapper is built first: it checks the space arrays, boxes
 * the faces of each space and prepares a frame for those that are not planar. Only then are faces
 * mapped one by one, since a frame is centred on the box of all its faces. Planar spaces are
 * solved directly from three mesh vertices. The mesh must already have its positions, textured
 * face count and face alphas.
 */
#include "model/mapping.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "matrix/matrix.h"
#include "raster/rasterstate.h"

namespace velk {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float FAR_AWAY = 2e9F;

template <class T>
using corners = std::array<T, 3>;

constexpr corners<texcoord> WITHOUT_SPACE = {{{0, 1}, {1, 1}, {0, 0}}};

bool isknown(i8 type) { return type >= SPACE_PLANAR && type <= SPACE_SPHERICAL; }

// Each kind of space needs the arrays that it reads, and no others.
void checkspace(const texturespaces& spaces, i32 s) {
    // Arrays need only reach the last space that reads them: if space 0 alone is cylindrical, one
    // scale is enough however many planar spaces follow.
    const auto need = [s](const char* name, auto... arrays) { (requirelength(arrays, s + 1, name), ...); };
    const i8 type = spaces.type[s];
    if (!isknown(type)) return;
    need("space vectors", spaces.p0, spaces.p1, spaces.p2);
    if (type == SPACE_PLANAR) return;
    need("space scales", spaces.k0, spaces.k1, spaces.k2);
    need("spaceAngles", spaces.angle);
    need("spaceUvRotations", spaces.rotation);
    need("space offsets", spaces.o0);
    if (type == SPACE_CUBE) need("space offsets", spaces.o1, spaces.o2);
}

// The frame whose y axis is the direction (p0, p1, p2), turned about that axis and scaled along its own three.
matrix texturespacematrix(i16 p0, i16 p1, i16 p2, i8 angle, const vec3f& scale) {
    // The cosine and sine of the tilt away from the y axis. The sine comes from c, not from h, so
    // the y row keeps unit length when the direction's own length is slightly off.
    const float c = float(p1) * (1.0F / INT16_MAX), s = float(std::sqrt(1 - double(c) * c));
    // The squares and their sum are exact integers, 64 bits wide since (-32768, -32768) gives 2^31. The sum is rounded
    // once, and its root taken in single precision.
    const float h = std::sqrt(float(i64(p0) * p0 + i64(p2) * p2));
    // The horizontal axis of the tilt. A direction straight along y has no horizontal part, so x
    // is taken instead of dividing by zero; (0, 32767, 0) then gives the identity.
    const float kx = h == 0 ? 1 : float(-p2) / h, kz = h == 0 ? 0 : float(p0) / h;
    const vec3f x = {kx * kx * (1 - c) + c, -s * kz, kx * kz * (1 - c)};
    const vec3f y = {s * kz, c, -s * kx};
    const vec3f z = {kx * kz * (1 - c), s * kx, kz * kz * (1 - c) + c};
    const turn t = turn::by(angle * (FULL_TURN / 256));
    return matrix::fromrows((x * t.cos + z * t.sin) * scale.x, y * scale.y, (z * t.cos - x * t.sin) * scale.z);
}

// For a cylinder the sign of k.x picks the axis to stretch: -2048 scales x by 2, 2048 scales z by
// 2, and 0 neither. Its k.z is not a scale but the number of repeats round it. For a sphere only
// the proportions matter, as mapping uses nothing but directions.
vec3f framescale(i8 type, const vec3f& k) {
    if (type == SPACE_CUBE) return {64 / k.x, 64 / k.y, 64 / k.z};
    if (type == SPACE_SPHERICAL) return k * (1.0F / 1024);
    return {k.x < 0 ? -k.x / 1024 : 1, 64 / k.y, k.x > 0 ? k.x / 1024 : 1};
}

// The box around the faces of one space.
struct extent {
    // Inverted, so that the first point sets both ends. A space without faces keeps these, and its
    // centre comes out as 0.
    vec3f low = {FAR_AWAY, FAR_AWAY, FAR_AWAY}, high = {-FAR_AWAY, -FAR_AWAY, -FAR_AWAY};

    void add(const vec3f& p) {
        low = lowest(low, p);
        high = highest(high, p);
    }
    vec3f centre() const { return (low + high) * 0.5F; }
};

// A cylindrical, cube or spherical space.
class framedspace {
public:
    // Members are initialised in the order of their declaration: scale reads type, and frame reads
    // scale, so the fields below must stay in this order. Offsets count in 256ths of a texture.
    framedspace(const texturespaces& spaces, i32 s, const vec3f& centre)
        : type(spaces.type[s]),
          rotation(spaces.rotation[s]),
          centre(centre),
          scale(framescale(type, vec3f::of(spaces.k0[s], spaces.k1[s], spaces.k2[s]))),
          frame(texturespacematrix(spaces.p0[s], spaces.p1[s], spaces.p2[s], spaces.angle[s], scale)),
          period(type == SPACE_CYLINDRICAL ? float(spaces.k2[s]) / 1024 : 1),
          offset((type == SPACE_CUBE ? vec3f::of(spaces.o0[s], spaces.o1[s], spaces.o2[s])
                                     : vec3f::of(spaces.o0[s], 0, 0)) *
                 (1.0F / 256)) {}

    corners<texcoord> map(const corners<vec3f>& p) const {
        // One side for the whole face, taken from its normal, so that all three corners share a
        // projection.
        const int side = type == SPACE_CUBE ? cubeside(cross(p[1] - p[0], p[2] - p[0])) : 0;
        corners<texcoord> uv;
        for (int k = 0; k < 3; k++) {
            const vec3f d = p[k] - centre;
            uv[k] = rotated(type == SPACE_CUBE          ? mapcube(d, side)
                            : type == SPACE_CYLINDRICAL ? mapcylindrical(d)
                                                        : mapspherical(d));
        }
        // A cube's projections are flat and have no seam.
        if (type != SPACE_CUBE) closeseam(uv);
        return uv;
    }

private:
    // From 0 to 1 round the y axis, with 0.5 towards positive z and 0.75 towards positive x. The
    // seam, where 1 meets 0, lies towards negative z.
    static float around(double x, double z) { return float(std::atan2(x, z)) / (2 * PI) + 0.5F; }

    texcoord mapcylindrical(const vec3f& d) const {
        const auto precisely = [&](const vec3f& r) {
            return double(r.x) * d.x + double(r.y) * d.y + double(r.z) * d.z;
        };
        return {around(precisely(frame.row(AXIS_X)), precisely(frame.row(AXIS_Z))) * period,
                dot(frame.row(AXIS_Y), d) + offset.x + 0.5F};
    }

    texcoord mapspherical(const vec3f& d) const {
        const vec3f local = frame.linear(d);
        return {around(local.x, local.z), float(std::asin(double(local.y / length(local)))) / PI + offset.x + 0.5F};
    }

    // Dividing by the scale leaves the plain normal, so stretching does not change the side. An
    // exact tie for the largest part falls through to the x sides, and a face without area gets 5.
    int cubeside(const vec3f& normal) const {
        const vec3f scaled = frame.linear(normal), n = {scaled.x / scale.x, scaled.y / scale.y, scaled.z / scale.z};
        const float x = std::abs(n.x), y = std::abs(n.y), z = std::abs(n.z);
        if (y > x && y > z) return n.y > 0 ? 0 : 1;
        if (z > x && z > y) return n.z > 0 ? 2 : 3;
        return n.x > 0 ? 4 : 5;
    }

    texcoord mapcube(const vec3f& d, int side) const {
        const vec3f local = frame.linear(d), with = local + offset, against = offset - local;
        // In the order of the numbers from cubeside: +y, -y, +z, -z, +x, -x. Opposite sides differ
        // in the sign of one coordinate.
        const texcoord uv[] = {{with.x, against.z}, {with.x, with.z},    {against.x, against.y},
                               {with.x, against.y}, {with.z, against.y}, {against.z, against.y}};
        return {uv[side].u + 0.5F, uv[side].v + 0.5F};
    }

    // Quarter turns about (0, 0), not the texture's middle: with 1, (0.25, 0.75) becomes (-0.75,
    // 0.25).
    texcoord rotated(const texcoord& uv) const {
        switch (rotation) {
            case 1: return {-uv.v, uv.u};
            case 2: return {-uv.u, -uv.v};
            case 3: return {uv.v, -uv.u};
            default: return uv;
        }
    }

    // A face that straddles the place where the angle starts again takes the short way round.
    void closeseam(corners<texcoord>& uv) const {
        // An odd rotation has already moved the angle from u to v.
        float texcoord::*const angle = rotation & 1 ? &texcoord::v : &texcoord::u;
        // Corner 0 stays and the others move by a whole period. With period 1, angles 0.95, 0.05
        // and 0.9 become 0.95, 1.05 and 0.9.
        for (int k = 1; k < 3; k++) {
            if (uv[k].*angle - uv[0].*angle > period / 2) {
                uv[k].*angle -= period;
            } else if (uv[0].*angle - uv[k].*angle > period / 2) {
                uv[k].*angle += period;
            }
        }
    }

    i8 type, rotation;
    vec3f centre, scale;
    matrix frame;
    float period;  // of the coordinate that goes round
    vec3f offset;
};

// The texture's corners (0, 0), (1, 0) and (0, 1) lie at the three points of `plane`.
corners<texcoord> mapplanar(const corners<vec3f>& plane, const corners<vec3f>& p) {
    // g is at right angles to e2 and n, so it measures only the share of e1, and h likewise that
    // of e2. Points off the plane are dropped onto it along n. With edges (2, 0, 0) and (0, 4, 0),
    // the point (1, 1, 0) gets (0.5, 0.25).
    const vec3f e1 = plane[1] - plane[0], e2 = plane[2] - plane[0];
    const vec3f n = cross(e1, e2), g = cross(e2, n), h = cross(e1, n);
    corners<texcoord> uv;
    for (int k = 0; k < 3; k++) uv[k] = {dot(g, p[k] - plane[0]) / dot(g, e1), dot(h, p[k] - plane[0]) / dot(h, e2)};
    return uv;
}

// Holds references, so the mesh and the arrays must outlive it.
class texturemapper {
public:
    texturemapper(const mesh& made, const modelarrays& from) : made(made), from(from), spaces(from.spaces) {
        if (!given(from.facespaces)) return;
        requirelength(from.facespaces, from.facecount, "faceSpaces");
        requiresize(spaces.count, "spaceCount");
        requirelength(spaces.type, spaces.count, "spaceTypes");
        for (i32 s = 0; s < spaces.count; s++) checkspace(spaces, s);
        // In a face SPACE_NONE means no space, so no box is kept from that number on.
        std::vector<extent> extents(std::min<i32>(spaces.count, SPACE_NONE));
        for (i32 face = 0; face < from.facecount; face++) {
            if (from.facespaces[face] == SPACE_NONE) continue;
            requireindex(from.facespaces[face], spaces.count, "face space");
            // Faces that get no slot in the mesh still count towards the box.
            for (const vec3f& p : cornersof(face)) extents[from.facespaces[face]].add(p);
        }
        frames.resize(extents.size());
        for (i32 s = 0; s < i32(frames.size()); s++) {
            // Planar spaces stay empty, which is how map tells them apart.
            if (isknown(spaces.type[s]) && spaces.type[s] != SPACE_PLANAR)
                frames[s].emplace(spaces, s, extents[s].centre());
        }
    }

    corners<texcoord> map(i32 face) const {
        const u8 s = given(from.facespaces) ? from.facespaces[face] : SPACE_NONE;
        if (s == SPACE_NONE || !isknown(spaces.type[s])) return WITHOUT_SPACE;
        if (frames[s]) return frames[s]->map(cornersof(face));
        // Here p0, p1 and p2 are vertex numbers, not a direction. As u16, a stored -25536 means
        // vertex 40000.
        return mapplanar(points(spaces.p0[s], spaces.p1[s], spaces.p2[s], "space vertex"), cornersof(face));
    }

private:
    corners<vec3f> points(u16 a, u16 b, u16 c, const char* name) const {
        // The numbers are unsigned, so checking the largest covers all three. Extra points beyond
        // the mesh vertices are allowed.
        requireindex(std::max({a, b, c}), made.vertexcount, name);
        return {made.positions[a], made.positions[b], made.positions[c]};
    }
    corners<vec3f> cornersof(i32 face) const { return points(from.a[face], from.b[face], from.c[face], "face vertex"); }

    const mesh& made;
    const modelarrays& from;
    const texturespaces& spaces;
    std::vector<std::optional<framedspace>> frames;  // of each space that has one
};

}  // namespace

void maptextures(mesh& made, const toolkit& tk, const modelarrays& from, std::span<const i32> slots) {
    const i32 count = made.texturedfacecount;
    if (count == 0) return;
    const texturemapper mapper(made, from);
    made.textureids = made.manager->allocate<u16>(count);
    for (allocatedarray<texcoord>* const array : {&made.texcoorda, &made.texcoordb, &made.texcoordc})
        *array = made.manager->allocate<texcoord>(count);

    for (i32 face = 0; face < from.facecount; face++) {
        const i32 slot = slots[face];
        // Slots from count on belong to untextured faces, for which these arrays have no room.
        if (slot == NO_SLOT || slot >= count) continue;
        const texturedesc desc = tk.describe(from.textureids[face]);
        // Wrapping in only one direction is not enough. The choice is kept nowhere but in the
        // scale of the coordinates.
        const bool wrapped = made.facealpha(slot) != 0 || alphacapable(desc) || (desc.wrapu && desc.wrapv);
        const float span = wrapped ? WRAPPED_TEXTURE_SPAN : CLAMPED_TEXTURE_SPAN;
        const auto [a, b, c] = mapper.map(face);
        made.textureids[slot] = from.textureids[face];
        made.texcoorda[slot] = {span * a.u, span * a.v};
        made.texcoordb[slot] = {span * b.u, span * b.v};
        made.texcoordc[slot] = {span * c.u, span * c.v};
    }
}

}  // namespace velk
