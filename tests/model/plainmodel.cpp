// The plain model's lighting, copies, merges and queries.
#include "model/plainmodel.h"

#include <algorithm>
#include <cmath>

#include "toolkit/palette.h"

namespace velk::plain {
namespace {

// copy() leaves the target without lit colours if the mask has a bit of the first, and relight()
// drops fhsl if functionmask has no bit of the second. The bits of the first are all in the second
// too, so a copy that starts unlit still has its hsl when it is lit later.
constexpr u32 STARTS_UNLIT = 0x17218, KEEPS_HSL = 0x17298 | FM_RETEXTURE;

// The normal may be a sum of several; dividing by n.w, their count, gives the mean. The level is
// in 256ths: with ambient 1 and a surface side-on to the light it is 256, and a channel of 200
// under a light of 255 becomes 199.
u32 sunlit(const toolkit& tk, const vec4f& n, u32 colour, float factor) {
    const float facing = dotzyx(tk.lightdirection, n) / n.w;
    const i32 level = truncated(((facing > 0 ? tk.lightfront : tk.lightback) * facing * factor + tk.ambient) * 256);
    return perchannel([&](i32 light, i32 c) { return std::clamp(wrapmul(light * c >> 8, level) >> 8, 4, 252); },
                      tk.lightcolour, colour);
}

void requiresubset(u32 mask, u32 of) {
    if (mask & ~of) throw IllegalArgumentException("Can't re-enable previously disabled functions");
}

// w counts the normals in the sum, so 0 means that none has arrived yet, and a division by w gives
// the mean.
void accumulate(vec4f& sum, const vec4f& n) { sum = {sum + n, sum.w + n.w}; }

bool needspriorities(const std::vector<model*>& parts) {
    u8 common = 255;
    for (const model* part : parts) {
        if (part->facepriorities) return true;
        if (common == 255) common = part->defaultpriority;
        if (common != part->defaultpriority) return true;
    }
    return false;
}

struct screenbox {
    float left = 100000, right = -100000, top = 100000, bottom = -100000;

    void add(const screenpoint& p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
};

}  // namespace

void model::require(u32 functions, const char* message) const {
    if (functions & ~functionmask) throw IllegalStateException(message);
}

std::array<vec3f, 3> model::cornerpositions(i32 face) const {
    return {positions[corners[0][face]], positions[corners[1][face]], positions[corners[2][face]]};
}

// ---- Normals, light and bounds ----

const vec4f& model::vertexnormal(i32 vertex) const {
    // sharednormals may exist although this vertex has met no other; its w is then 0, and the
    // model's own normal counts.
    return sharednormals && sharednormals[vertex].w != 0 ? sharednormals[vertex] : normals[vertex];
}

void model::computenormals() {
    normals = shared<vec4f>::zeroed(boundscount);
    facenormals = shared<vec4f>::zeroed(facecount);
    for (i32 f = 0; f < facecount; f++) {
        const auto [a, b, c] = cornerpositions(f);
        vec3f n = cross(b - a, c - a);
        if (widelength(n) != 0) n = n * (1 / widelength(n));
        const u8 type = facetypes.valueor(f, FACE_SMOOTH);
        if (type == FACE_FLAT) facenormals[f] = {n, 1};
        for (int k = 0; k < 3 && type == FACE_SMOOTH; k++) accumulate(normals[corners[k][f]], {n, 1});
    }
    for (i32 v = 0; v < boundscount; v++) {
        // The mean is not brought back to length 1: normals (1, 0, 0) and (0, 1, 0) give (0.5,
        // 0.5, 0), with w 1 again.
        if (normals[v].w != 0) normals[v] = {normals[v] * (1 / normals[v].w), 1};
    }
}

void model::dropnormals() {
    normals = sharednormals = facenormals = {};
    box.reset();
    if (buildflags & MODELBUILD_POINTLIGHTS) computenormals();
}

u32 model::facecolour(i32 face) const {
    // Ambient is in 128ths: lightness 100 under ambient 64 becomes 50. A negative product turns
    // into a huge u32, and so ends at 126, not at 2.
    const u32 lightness = u32((fhsl[face] & 0x7F) * ambient >> 7);
    const u32 colour = hslpalette[(fhsl[face] & 0xFF80) + std::clamp(lightness, 2U, 126U)];
    const texturedesc d = tk.describe(face < texturedfacecount ? textureids[face] : TEXTURE_NONE);
    const i32 grey = u32(ambient) > 127 ? 255 : 2 * ambient;
    // tint is the share of grey in 256ths: a channel of 200 with grey 100 and tint 64 becomes 175.
    // brightness is added to 256, so 0 changes nothing, and the cap at 0xFFFF holds a bright
    // channel at 255.
    const auto tinted = [&](i32 c) { return (c * (256 - d.tint) + grey * d.tint) >> 8; };
    return perchannel([&](i32 c) { return std::min(tinted(c) * (256 + d.brightness), 0xFFFF) >> 8; }, colour);
}

void model::relight() {
    if (!normals) computenormals();
    // An existing block is written in place, so copies that share it change with this model.
    if (!litcolours) litcolours = shared<cornercolours>::zeroed(facecount);
    for (i32 f = 0; f < facecount; f++) {
        const u32 base = facecolour(f), top = u32(255 - facealphas.valueor(f, 0)) << 24;
        const u8 type = facetypes.valueor(f, FACE_SMOOTH);
        for (int k = 0; k < 3; k++) {
            u32& lit = litcolours[f][k];
            lit = 0;
            // A contrast of 768 makes the factor 1 here and two thirds for flat faces. Dividing
            // 768 by the contrast directly could round differently, and the random tests compare
            // lit colours exactly.
            if (type == FACE_SMOOTH) lit = top | sunlit(tk, vertexnormal(corners[k][f]), base, 1.0F / contrast * 768);
            if (type == FACE_FLAT) lit = top | sunlit(tk, facenormals[f], base, 1.0F / contrast * 512);
        }
    }
    if (!(functionmask & KEEPS_HSL)) fhsl = {};
}

modelbounds model::bounds() {
    if (box) return *box;
    vec3f low = {32767, 32767, 32767}, high = {-32768, -32768, -32768};
    float flat = 0, solid = 0;
    for (i32 v = 0; v < boundscount; v++) {
        const vec3f p = positions[v];
        for (const axis a : {AXIS_X, AXIS_Y, AXIS_Z})
            low[a] = std::min(low[a], p[a]), high[a] = std::max(high[a], p[a]);
        flat = std::max(flat, p.z * p.z + p.x * p.x);
        solid = std::max(solid, p.y * p.y + (p.z * p.z + p.x * p.x));
    }
    // Adding 0.99 rounds nearly all fractions up: a root of 5.1 gives 6, while 5 stays 5. The
    // narrowing to i16 wraps, so a radius of 40000 comes out as -25536 and must be read as u16.
    const auto root = [](double square) { return i16(truncated(std::sqrt(square) + 0.99F)); };
    const auto cut = [](float value) { return i16(truncated(value)); };
    box = {root(flat), root(solid), cut(low.x), cut(high.x), cut(low.y), cut(high.y), cut(low.z), cut(high.z)};
    return *box;
}

// ---- Copies and merges ----

void model::copy(model& target, model& cache, u32 mask, bool sparetypes, bool prelight) {
    requiresubset(mask, functionmask);
    const auto own = [&]<class T>(shared<T> model::*array, i32 count, i32 spare = 0) {
        // The target will share the cache's block, which is replaced only when it is too small. It
        // may therefore be longer than count: loops must go by the model's counts, not by size().
        if (!(cache.*array) || (cache.*array).size() < count) cache.*array = shared<T>::zeroed(count + spare);
        target.*array = cache.*array;
        for (i32 i = 0; i < count; i++) (target.*array)[i] = (this->*array).valueor(i, T());
    };
    // The target gets values of its own only if the mask allows a function that changes them;
    // otherwise it shares the block, and an absent array stays absent.
    const auto pass = [&]<class T>(shared<T> model::*array, u32 changers, i32 count, i32 spare = 0) {
        if (mask & changers && this->*array) return own(array, count, spare);
        target.*array = this->*array;
    };
    static_cast<modelbasis&>(target) = *this;
    pass(&model::positions, 0x37, vertexcount);
    pass(&model::fhsl, FM_ANIMATE_COLOURS | FM_RECOLOUR, facecount);
    if (mask & STARTS_UNLIT) {
        target.litcolours = {};
    } else {
        // Lights this model, not just the target, so later copies find the colours ready.
        // relight() may drop this model's fhsl, but the target was given it above.
        if (prelight && !litcolours) relight();
        pass(&model::litcolours, FM_ANIMATE_COLOURS, facecount);
    }
    if (mask & FM_ANIMATE_ALPHA) {
        // Not pass(), because animated alphas need an array even if this model has none; own()
        // then fills it with 0, which is opaque.
        own(&model::facealphas, facecount);
    } else {
        target.facealphas = facealphas;
    }
    constexpr u32 TURNS_NORMALS = 0x218;
    if (!normals && (mask & TURNS_NORMALS || prelight)) computenormals();
    pass(&model::normals, TURNS_NORMALS, boundscount);
    pass(&model::facenormals, TURNS_NORMALS, facecount);
    pass(&model::textureids, FM_RETEXTURE, texturedfacecount);
    pass(&model::facetypes, FM_SHARELIGHT, facecount, sparetypes ? 100 : 0);
    pass(&model::params, 0x580, i32(billboards.size()));
    target.sharednormals = {};
    target.functionmask = mask;
}

void model::setfunctionmask(u32 mask) {
    requiresubset(mask, functionmask);
    if (functionmask & ~mask & FM_SHARELIGHT) {
        for (i32 f = 0; f < facecount; f++) {
            // Without facetypes each face reads as smooth, so an absent array is never written to.
            if (facetypes.valueor(f, FACE_SMOOTH) == FACE_HIDDEN) facetypes[f] = FACE_SMOOTH;
        }
        // Runs under the old functionmask, which decides whether relight() keeps fhsl.
        relight();
    }
    functionmask = mask;
}

void model::appendface(const model& part, i32 face, i32 firstvertex, bool withpriorities) {
    const bool textured = face < part.texturedfacecount;
    for (int k = 0; k < 3; k++) {
        corners[k].add(u16(part.corners[k][face] + firstvertex));
        if (textured) texcoords[k].add(part.texcoords[k][face]);
    }
    if (textured) textureids.add(part.textureids[face]);
    litcolours.add(part.litcolours[face]);
    facealphas.add(part.facealphas.valueor(face, 0));
    facetypes.add(part.facetypes.valueor(face, FACE_SMOOTH));
    const u8 priority = part.facepriorities.valueor(face, part.defaultpriority == 255 ? 10 : part.defaultpriority);
    if (withpriorities) facepriorities.add(priority);
    for (std::size_t j = 0; j < part.billboards.size(); j++) {
        if (part.billboards[j].face != face) continue;
        billboards.push_back(part.billboards[j]);
        // This is the face's new index, so facecount may rise only after the loop. params stays
        // parallel to billboards.
        billboards.back().face = u16(facecount);
        params.add(part.params[j]);
    }
    facecount++;
    texturedfacecount += textured;
}

model model::merged(toolkit& tk, const std::vector<model*>& parts) {
    model all(tk);
    // Textured faces go in first, because a face counts as textured when its index is below
    // texturedfacecount.
    for (const bool textured : {true, false}) {
        i32 firstvertex = 0;
        for (model* part : parts) {
            if (!part->litcolours) part->relight();
            for (i32 f = 0; f < part->facecount; f++) {
                if ((f < part->texturedfacecount) == textured)
                    all.appendface(*part, f, firstvertex, needspriorities(parts));
            }
            // Must grow by the number of positions that the last loop adds: after a part of 100
            // points, corner 3 of the next becomes 103.
            firstvertex += part->boundscount;
        }
    }
    // Of the extra points, a draw sees only how many there are.
    for (const model* part : parts) {
        for (i32 v = 0; v < part->boundscount; v++) all.positions.add(part->positions[v]);
        all.boundscount += part->boundscount;
        all.vertexcount += part->vertexcount;
    }
    return all;
}

// ---- Queries ----

bool model::pick(const matrix& placement, const rendercontext& rc, i32 x, i32 y, bool boundsonly) {
    if (facecount == 0) return false;
    const matrix tocamera = matrix::multiply(*tk.camera, placement);
    // False for a point that is too near.
    const auto widen = [&](screenbox& seen, const vec3f& point) {
        const vec4f in = {point, 0};
        projectedvertex out;
        if (transformproject(tocamera, {&in, 1}, &out, tk.targetprojection())) return false;
        seen.add(out.screen);
        return true;
    };
    const modelbounds b = bounds();
    screenbox whole;
    // The bits of i choose a corner: 5 takes maxx, miny and maxz. Corners that are too near are
    // left out; if all are, the box stays inside out and the pick fails.
    for (int i = 0; i < 8; i++) {
        widen(whole, vec3f::of(i & 1 ? b.maxx : b.minx, i & 2 ? b.maxy : b.miny, i & 4 ? b.maxz : b.minz));
    }
    if (!(whole.left < x && x < whole.right && whole.top < y && y < whole.bottom)) return false;
    if (boundsonly) return true;
    // Comes after the bounds test, so a miss or a bounds-only pick gets its answer even if the
    // context is too small.
    if (boundscount > rc.pointcapacity) throw RuntimeException("nump invalid");
    for (i32 f = 0; f < facecount; f++) {
        screenbox seen;
        // A face counts by its rectangle on the screen, not by its triangle, whether or not it
        // shows, and drops out if one corner is too near.
        if (!std::ranges::all_of(cornerpositions(f), [&](const vec3f& p) { return widen(seen, p); })) continue;
        if (seen.left <= x && x <= seen.right && seen.top <= y && y <= seen.bottom) return true;
    }
    return false;
}

void model::sharelight(model& other, const vec3f& offset) {
    for (const model* m : {this, &other}) {
        m->require(FM_SHARELIGHT, "Can't sharelight if functionmask does not contain FM_SHARELIGHT");
    }
    for (model* m : {this, &other}) {
        m->box.reset();
        m->bounds();
        m->computenormals();
    }
    const auto join = [](model& to, i32 vertex, const vec4f& normal) {
        if (!to.sharednormals) to.sharednormals = shared<vec4f>::zeroed(to.boundscount);
        // The first meeting starts from the vertex's own normal. With one neighbour w becomes 2,
        // and sunlit() divides by it.
        if (to.sharednormals[vertex].w == 0) to.sharednormals[vertex] = to.normals[vertex];
        accumulate(to.sharednormals[vertex], normal);
    };
    const auto close = [](double p, double q) { return std::abs(p - q) < 0.01F; };
    const modelbounds b = other.bounds();
    for (i32 i = 0; i < boundscount; i++) {
        const vec3f d = positions[i] - offset;
        if (d.x < b.minx || d.x > b.maxx || d.y < b.miny || d.y > b.maxy || d.z < b.minz || d.z > b.maxz) continue;
        for (i32 j = 0; j < other.boundscount; j++) {
            const vec3f p = other.positions[j];
            if (normals[i].w == 0 || other.normals[j].w == 0) continue;
            if (!close(d.x, p.x) || !close(d.y, p.y) || !close(d.z, p.z)) continue;
            // Both take from normals, not from sharednormals, so no sum feeds into another. Lit
            // colours stay as they are until relight() runs.
            join(*this, i, other.normals[j]);
            join(other, j, normals[i]);
        }
    }
}

void model::exportvertices(const matrix& placement, std::span<i32> out) const {
    std::size_t at = 0;
    for (const i32 v : exportindices) {
        for (const axis a : {AXIS_X, AXIS_Y, AXIS_Z}) out[at++] = truncated(placement.apply(positions[v])[a]);
    }
}

std::optional<std::array<i32, 6>> model::screenbounds(const matrix& placement, i32 divisor) const {
    if (boundscount < 1) return std::nullopt;
    std::array<i32, 6> out = {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
    const projection view = tk.clipprojection();
    for (i32 v = 0; v < boundscount; v++) {
        const vec3f q = tk.camera->apply(placement.apply(positions[v]));
        // Written as a negation so that a depth that is NaN is skipped too. If all points are
        // skipped, the starting extremes are returned.
        if (!(q.z >= view.near)) continue;
        const float d = divisor < 1 ? q.z : float(divisor);
        const float seen[] = {q.x * view.scalex / d + view.centrex, q.y * view.scaley / d + view.centrey, q.z};
        for (int k = 0; k < 3; k++) {
            out[2 * k] = std::min(out[2 * k], truncated(seen[k]));
            out[2 * k + 1] = std::max(out[2 * k + 1], truncated(seen[k]));
        }
    }
    return out;
}

void model::getshadow(shadowslot& slot, memorymanager& pool) {
    require(FM_GETSHADOW, "Can't getshadow if functionmask does not contain FM_GETSHADOW");
    if (facecount == 0) return;
    const modelbounds b = bounds();
    const i32 dx = tk.shadowdx, dz = tk.shadowdz;
    // The shadow of a point shifts by its height times travel, in 256ths: y -512 and travel 64
    // move it by 128, which is 4 cells with shadowshift 5.
    const auto cell = [&](i32 at, i32 y, i32 travel) { return (at - (y * travel >> 8)) >> tk.shadowshift; };
    // Since the shift is subtracted, the largest y gives the lowest cell when travel is positive,
    // and the smallest y when it is not.
    const i32 ox = cell(b.minx, dx > 0 ? b.maxy : b.miny, dx), xe = cell(b.maxx, dx > 0 ? b.miny : b.maxy, dx);
    const i32 oz = cell(b.minz, dz > 0 ? b.maxy : b.miny, dz), ze = cell(b.maxz, dz > 0 ? b.miny : b.maxy, dz);
    const i32 width = std::max(xe - ox, 0), height = std::max(ze - oz, 0);  // bounds may have wrapped
    shadow& cast = slot.take(pool, width, height, u64(width + 1) * (height + 1));
    cast.originx = ox, cast.originz = oz;
    const auto landing = [&](const vec3f& p) {
        return velk::corner{i16(cell(i32(p.z), i32(p.y), dz) - oz), i16(cell(i32(p.x), i32(p.y), dx) - ox)};
    };
    for (i32 f = 0; f < facecount; f++) {
        const std::array<vec3f, 3> at = cornerpositions(f);
        const velk::corner p = landing(at[0]), q = landing(at[1]), r = landing(at[2]);
        // A result of 0 or less means that the triangle lands edge-on or turned away, and it casts
        // nothing.
        if (shows(f) && (q.y - r.y) * (p.x - q.x) - (q.y - p.y) * (r.x - q.x) > 0) cast.filltriangle(p, q, r);
    }
}

}  // namespace velk::plain
