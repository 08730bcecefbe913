/*
 * Makes random models and draws them into frames that tests can compare. The stage answers
 * requests for textures with content derived from the texture id, so a repeated request gets the
 * same answer. The maker fills the arrays in steps, shape first, since colours, labels and
 * billboards depend on its vertex and face counts. Its draws come from one random sequence, so
 * adding or moving one changes what a seed gives afterwards.
 */
#include "model/modelstage.h"

#include <algorithm>

#include "raster/triangles.h"
#include "support/raises.h"

namespace velk {
namespace {

// Each seed has textures of its own, so that they arrive while its models are built and drawn. Of these, the last two
// have no texels, and the very last no descriptor either.
constexpr i32 TEXTURES_PER_SEED = 7;

// Seeded by id alone, so both callbacks give a texture the same descriptor. Initialisers in braces
// are evaluated from left to right, which fixes the order of the draws.
texturedesc descof(u16 id) {
    seeded random((id + 1) * u64(0x9E3779B9));
    return {.tint = u8(random.oneof({0, 0, 40, 255})),
            .brightness = u8(random.oneof({0, 0, 30, 255})),
            .opaque = random.onein(2),
            .texelalpha = random.onein(3),
            .nomodel = random.onein(10),
            .scrollu = i8(random.between(-1, 2)),
            .scrollv = i8(random.between(-2, 1)),
            .kind = u8(random.onein(3) ? random.oneof({0, 6}) : random.between(0, 10)),
            .blendtype = random.oneof<u32>({0, 0, 0, 0, 1, 2, 3, 3, 4, 4, 5}),
            .wrapu = random.onein(2),
            .wrapv = random.onein(2)};
}

// Noise, with holes that are wide enough to survive smoothing.
std::vector<u32> texelsof(u16 id) {
    std::vector<u32> texels(TEXTURE_TEXELS);
    seeded random(id);
    // Zero wherever bits 3, 4, 11 and 12 of i are all clear: 0 to 7 is a hole, 8 to 31 noise, 32
    // to 39 a hole again, and from 2048 to 8191 there is no such hole.
    for (i32 i = 0; i < TEXTURE_TEXELS; i++) texels[i] = (i & 0x1818) == 0 ? 0 : random.next();
    return texels;
}

}  // namespace

// The callbacks capture this, so a stage must stay where it was built.
modelstage::modelstage() {
    tk.camera = camera;
    tk.fake().ondesc = [this](u16 id) {
        // Blocks move before the answer is decided, so a refused request moves them too. Code that
        // keeps a raw pointer into the pool across the callback is left with the old place.
        if (restless.get()) restless->moveblocks();
        if (id % TEXTURES_PER_SEED == TEXTURES_PER_SEED - 1) return false;
        tk.textures->setdesc(id, descof(id));
        return true;
    };
    tk.fake().ontexture = [this](u16 id) {
        if (restless.get()) restless->moveblocks();
        // With 7 textures to a seed, ids 7 to 13 belong to seed 1: 12 and 13 have no texels, and
        // ondesc refuses 13 as well.
        if (id % TEXTURES_PER_SEED >= TEXTURES_PER_SEED - 2) return false;
        tk.textures->set(id, descof(id), texelsof(id));
        return true;
    };
}

modelframe modelstage::render(const std::function<void()>& action) {
    modelframe frame;
    targetimage image(frame.pixels.data(), modelframe::WIDTH, modelframe::HEIGHT);
    tk.settarget(&image);
    tk.setclip(clip);
    // These counters are not part of the stage and run on from draw to draw, so they are zeroed
    // for the frame to count its own action alone.
    trianglecount = modeldrawcount = 0;
    frame.failure = raised(action);
    frame.triangles = trianglecount;
    frame.models = modeldrawcount;
    return frame;
}

u16 modelmaker::texture() {
    if (onein(4)) return TEXTURE_NONE;
    // Two times in three the range stops at 4, where the textures with texels end, and otherwise
    // at 6.
    return u16(seed * TEXTURES_PER_SEED + between(0, TEXTURES_PER_SEED - (onein(3) ? 1 : 3)));
}

// Often one of a few, for recolouring to find.
u16 modelmaker::colour() { return onein(2) ? u16(next()) : oneof<u16>({0x03C0, 0x9B50, 0xFFFF}); }

// Vertices lie on a lattice, so that some coincide. Now and then all faces have the same three, and so one bucket.
void modelmaker::shape(modelarrays& m, bool complete) {
    const bool crowded = !complete && onein(16), empty = !complete && onein(40), flat = !complete && onein(20);
    m.boundscount = crowded ? 3 : empty ? between(0, 1) : between(complete ? 16 : 4, 20);
    m.vertexcount = m.boundscount + between(0, 3);
    m.facecount = crowded ? 180 : empty ? 0 : between(complete ? 30 : 4, 36);
    const auto coordinates = [&](i32 low, i32 high) {
        return array<i32>(m.vertexcount, [&] { return between(low, high) * unit + (onein(8) ? between(-3, 3) : 0); });
    };
    m.x = coordinates(-REACH, REACH);
    m.y = flat ? numbers<i32>(m.vertexcount, 0, 0) : coordinates(-2 * REACH, 1);
    m.z = coordinates(-REACH, REACH);
    m.a = numbers<u16>(m.facecount, 0, m.boundscount - 1);
    // Nearly always another vertex than the face has already.
    const auto another = [&](std::span<const u16> first, std::span<const u16> second) {
        // f starts at -1 because it steps before use, once for each face. A corner equal to an
        // earlier one is drawn again, but 1 time in 30 it is kept and makes a degenerate face.
        return array<u16>(m.facecount, [&, f = -1]() mutable {
            i32 v = 0;
            f++;
            do v = between(0, m.boundscount - 1);
            while ((v == first[f] || v == second[f]) && !onein(30));
            return v;
        });
    };
    m.b = another(m.a, m.a);
    m.c = another(m.a, m.b);
    if (m.vertexcount > 0) m.exporttriangles = between(0, 2), m.exportpoints = between(0, 3);
    m.exportindices = numbers<i32>(3 * m.exporttriangles + m.exportpoints, 0, m.vertexcount - 1);
}

texturespaces modelmaker::spaces(i32 vertices) {
    constexpr i32 COUNT = 5;
    const auto types = array<i8>(COUNT, [&] { return onein(20) ? oneof({-1, 4}) : between(0, 3); });
    const auto directions = [&] {
        return array<i16>(COUNT, [&, s = 0]() mutable {
            // For a planar space these are vertex numbers, for the others the parts of a
            // direction. s keeps in step with the types and starts over with each call of
            // directions.
            if (types[s++] == SPACE_PLANAR) return between(0, vertices - 1);
            return onein(3) ? oneof({0, 0, 0, 32767}) : between(-32767, 32767);
        });
    };
    const auto scales = [&] {
        return array<i32>(COUNT, [&] { return onein(20) ? 0 : between(500, 800 * unit) * oneof({1, 1, -1}); });
    };
    const auto offsets = [&] { return numbers<i32>(COUNT, -300, 300); };
    return {COUNT,
            types,
            directions(),
            directions(),
            directions(),
            scales(),
            scales(),
            scales(),
            numbers<i8>(COUNT, -128, 127),
            numbers<i8>(COUNT, -1, 4),
            offsets(),
            offsets(),
            offsets()};
}

void modelmaker::paint(modelarrays& m) {
    const i32 faces = m.facecount;
    m.colours = array<u16>(faces, [&] { return colour(); });
    m.textureids = array<u16>(faces, [&] { return texture(); });
    m.types = array<u8>(faces, [&] { return onein(40) ? 3 : oneof({0, 0, 0, 0, 1, 1, 2}); });
    m.alphas = array<u8>(faces, [&] { return onein(2) ? 0 : onein(8) ? 255 : between(1, 254); });
    m.priorities = array<u8>(faces, [&] { return onein(3) ? oneof({10, 10, 11, 11, 12, 255}) : between(0, 9); });
    m.defaultpriority = oneof<u8>({255, 255, 0, 5, 5, 11, 40});
    m.ambient = onein(4) ? oneof({-1, 0, 127, 128, 300}) : between(50, 110);
    m.contrast = onein(8) ? oneof({-700, 100}) : between(500, 1500);
    // Without faces there may be no vertices either, and a planar space has to name one.
    if (faces == 0) return;
    m.spaces = spaces(m.boundscount);
    m.facespaces = array<u8>(faces, [&] { return onein(6) ? SPACE_NONE : between(0, m.spaces.count - 1); });
}

std::span<const i32> modelmaker::billboards(i32 faces, i32 count, bool valid) {
    const auto mode = [&] { return !valid && onein(4) ? 3 : between(0, 2); };
    std::vector<i32> all;
    for (i32 j = 0; j < count; j++) {
        all.insert(all.end(), {between(0, faces - 1), between(0, 2 * unit), between(0, 2 * unit), texture(), mode(),
                               mode(), oneof({0, 0, 1, 256})});
    }
    // A billboard takes 7 numbers here and 1 label at the very end. At most 7 fillers lie between,
    // so size / 8 still gives the count: 2 billboards and 5 fillers make 14 + 5 + 2 = 21, and 21 /
    // 8 = 2.
    all.resize(all.size() + between(0, 7), 999);
    for (i32 j = 0; j < count; j++) all.push_back(between(-1, LABELS - 1));
    // The local vector dies with this call, so its values go into an array that the maker keeps.
    return array<i32>(i32(all.size()), [&, i = 0]() mutable { return all[i++]; });
}

modelarrays modelmaker::anymodel(bool complete) {
    modelarrays m;
    shape(m, complete);
    paint(m);
    m.vertexlabels = numbers<i32>(m.vertexcount, -1, LABELS - 1);
    m.facelabels = numbers<i32>(m.facecount, -1, LABELS - 1);
    m.vertexmasks = numbers<u16>(m.vertexcount, 0, 7);
    m.facemasks = numbers<u16>(m.facecount, 0, 7);
    if (m.facecount > 0) m.billboards = billboards(m.facecount, complete ? 10 : between(1, 5), complete || !onein(20));
    m.functionmask = EVERY_FUNCTION;
    m.buildflags = oneof<u32>({0, MODELBUILD_POINTLIGHTS}) | (onein(4) ? MODELBUILD_STRIPTEXTURES : 0);
    if (complete) return m;

    if (onein(4)) m.functionmask &= next();
    // Swaps an array for a default span, whose data is null, while an empty one from array() has
    // an address. That keeps absent apart from empty.
    const auto leaveout = [&](u32 odds, auto&... arrays) {
        ((arrays = onein(odds) ? decltype(arrays.first(0))() : arrays), ...);
    };
    leaveout(8, m.vertexlabels, m.facelabels, m.textureids, m.facespaces);
    leaveout(3, m.vertexmasks, m.facemasks, m.types, m.alphas, m.billboards);
    leaveout(2, m.priorities);
    return m;
}

// Now and then a crowd in one place, or a few that lie far apart.
particlearrays modelmaker::particles(const vec3f& around) {
    const bool crowd = onein(12);
    const i32 count = crowd ? 90 : between(0, 12);
    const auto spread = float(crowd ? 0 : oneof({1, 1, 1, 20}) * REACH * unit);
    // Coordinates are in 1/4096, with x, y and z in turn, so 1.5 becomes 6144. A crowd has a
    // spread of 0 and shares one place.
    const auto positions =
        array<i32>(3 * count, [&, i = 0]() mutable { return (around[axis(i++ % 3)] + real(-spread, spread)) * 4096; });
    return {count,
            positions,
            array<u32>(count, [&] { return next(); }),
            numbers<i32>(count, 0, 2000 * unit),
            array<u16>(count, [&] { return onein(2) ? TEXTURE_NONE : texture(); }),
            numbers<u8>(count, 0, 13)};
}

}  // namespace velk
