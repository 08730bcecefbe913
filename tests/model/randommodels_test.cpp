// Random models with random histories must draw and answer exactly as the plain model does.
#include <gtest/gtest.h>

#include <cmath>

#include "model/modelstage.h"
#include "model/plainmodel.h"
#include "support/emulation.h"
#include "support/raises.h"

namespace velk {
namespace {

// A restless pool is slow, and so gets the shorter histories.
constexpr u32 SEEDS = 120, ROOMY_FRAMES = 24, RESTLESS_FRAMES = 5, CHANGES_PER_FRAME = 6;

// The first models are built, the others are copies.
constexpr i32 BUILT = 2, MODELS = 4, CACHES = 2;
// Six tiles of eight units make a ground 48 units wide, with 7 by 7 heights at the tile corners.
constexpr i32 GROUND_TILES = 6, TILE_UNITS = 8;
constexpr i32 LARGEST_CASTER = 24;  // in units; the shadow of a model that has grown beyond it takes long

// The real models, or the plain ones.
template <class Model>
struct cast {
    Model& operator[](i32 i) { return *models.at(i); }

    // Indices 0 to 3 are the models, 4 and 5 the caches, whose insides are not compared.
    std::array<std::optional<Model>, MODELS + CACHES> models;
    std::unique_ptr<shadow> lastshadow;
};

// What shows where a difference began, long before a frame would.
template <class Model>
std::vector<double> insides(const Model& m) {
    // double holds each i32, u32 and float exactly, so nothing is lost in the comparison. An unlit
    // model adds no colours, so the lists differ in length if a model with faces is lit on one
    // side only.
    std::vector<double> all = {double(m.functionmask), double(m.facecount), double(m.texturedfacecount)};
    all.reserve(3 * std::size_t(1 + m.vertexcount + m.facecount));
    for (i32 v = 0; v < m.vertexcount; v++)
        all.insert(all.end(), {m.positions[v].x, m.positions[v].y, m.positions[v].z});
    for (i32 f = 0; f < m.facecount && m.litcolours; f++)
        all.insert(all.end(), m.litcolours[f].begin(), m.litcolours[f].end());
    return all;
}

// Real models and plain ones, to which the same things happen. The real ones go first, and so meet the callbacks.
class twins {
public:
    // Nearly everything here draws from random, so the order of the statements fixes the history
    // that belongs to a seed; a draw that is added or moved changes all that follows.
    twins(modelstage& stage, memorypool& pool, u32 seed) : stage(stage), tk(stage.tk), pool(pool), random(seed) {
        tk.shadowshift = floorlog2(unit) - random.onein(3);
        tk.setlight(random.next() | 0x808080, 0.7F, 1.2F, {random.real(-1, 1), -1, random.real(-1, 1)});
        tk.ambient = random.real(0.8F, 1.6F);
        makeground(lands[0], 0);
        makeground(lands[1], -6 * unit);
        // The copies and caches must exist before anything is copied into them; 0 and 1 are built
        // next, and 2 and 3 are copied from them.
        for (i32 i = BUILT; i < MODELS + CACHES; i++) reals.models[i].emplace(tk), plains.models[i].emplace(tk);
        for (i32 i = 0; i < BUILT; i++) build(i);
        for (i32 i = BUILT; i < MODELS; i++) copy(i - BUILT, i);
    }

    // The number of cases sets how often a change comes up: of sixteen draws, four move a model,
    // three animate one and one builds.
    void change() {
        const i32 i = anymodel();
        switch (random.between(0, 15)) {
            // Only the first two models are built anew, so i is folded onto them: 3 rebuilds 1.
            case 0: return build(i % BUILT);
            case 1:
            case 2: return copy(i, random.between(BUILT, MODELS - 1));
            case 3: return narrow(i);
            case 4: return sharelight(i, anymodel());
            case 5:
            case 6: return fit(i);
            case 7:
            case 8:
            case 9: return animate(i);
            case 10:
            case 11: return repaint(i);
            default: return move(i);
        }
    }

    void compareviews() {
        const i32 i = anymodel();
        // Must come first: it sets placement, middle and distance, which the rest of this method
        // uses.
        arrangeview(plains[i]);
        const i32 divisor = random.onein(5) ? i32(distance * random.real(0.7F, 1.5F)) : PERSPECTIVE;
        drawone(i, divisor);
        if (random.onein(2)) drawseveral(divisor);
        if (random.onein(6)) drawbatch();
        ask(random.onein(2) ? i : anymodel(), divisor);
        castshadow(anymodel());
        // arrangeview() may have started it, and without this it would last into later frames.
        tk.endheightfog();
    }

private:
    i32 anymodel() { return random.between(0, MODELS - 1); }
    i32 angle() { return random.onein(3) ? random.between(-1, 5) * 4096 : random.between(-20000, 20000); }
    i32 shift() { return random.onein(3) ? 0 : random.between(-2 * unit, 2 * unit); }
    i32 factor() { return random.onein(3) ? UNIT_SCALE : random.between(90, 170) * (random.onein(10) ? -1 : 1); }
    u32 fewerfunctions(i32 i) {
        // One time in twelve the mask is not held to the functions that the model still has, so
        // that both sides may refuse it and their exceptions are compared.
        const u32 kept =
            random.oneof({~0U, ~0U, ~FM_RELIGHT_MASK, ~FM_SHARELIGHT, random.next() | random.next(), random.next()});
        return kept & (random.onein(12) ? EVERY_FUNCTION : plains[i].functionmask);
    }

    template <class Action>
    void alike(const char* what, Action action) {
        // ASSERT leaves only the function it stands in, so after a failure the rest of the history
        // is passed over here, and the first difference is the one reported.
        if (testing::Test::HasFailure()) return;
        // The action runs twice, first on the real models, so it must not draw random numbers
        // itself: callers draw them beforehand or in a lambda's captures. Both sides must fail
        // alike, or neither.
        const std::string failure = raised([&] { action(reals); });
        ASSERT_EQ(failure, raised([&] { action(plains); })) << what;
        // All four are compared, not just the one acted on, since a change can reach others
        // through shared arrays or a cache.
        for (i32 i = 0; i < MODELS; i++) {
            if (reals.models[i]) {
                ASSERT_EQ(insides(reals[i]), insides(plains[i])) << "model " << i << " after " << what;
            }
        }
    }

    // `question` gets a list to add its answers to.
    template <class Question>
    void answeralike(const char* what, Question question) {
        std::vector<std::vector<i32>> answers;
        alike(what, [&](auto& all) { question(all, answers.emplace_back()); });
        // There are no lists if alike() returned at once because of an earlier failure.
        if (answers.empty()) return;
        ASSERT_EQ(answers.front(), answers.back()) << what;
    }

    // Now and then it is level in most places.
    void makeground(std::optional<ground>& land, i32 base) {
        // level is drawn once for the whole ground, in the capture. On a level ground about four
        // in five heights are 0, whatever the base.
        const auto heights = random.array<i32>((GROUND_TILES + 1) * (GROUND_TILES + 1), [&, level = random.onein(5)] {
            return level && !random.onein(5) ? 0 : base + random.between(-3 * unit, 3 * unit);
        });
        land.emplace(tk, pool, GROUND_TILES, heights, heights, TILE_UNITS * unit, 0);
    }

    // ---- Changes ----

    void build(i32 i) {
        const modelarrays from = random.anymodel();
        reals.models[i].emplace(tk, pool, from);
        plains.models[i].emplace(tk, from);
        // Building does not go through alike(), and insides() leaves texture coordinates out, so
        // they are compared here.
        const auto coords = {&reals[i].texcoorda, &reals[i].texcoordb, &reals[i].texcoordc};
        // NaN is unequal even to itself, so a pair of them has to be matched separately.
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        // Face and corner are folded into one count: n 7 is corner 1 of face 2.
        for (i32 n = 0; n < 3 * plains[i].texturedfacecount; n++) {
            const texcoord got = (*coords.begin()[n % 3])[n / 3], wanted = plains[i].texcoords[n % 3][n / 3];
            ASSERT_TRUE(same(got.u, wanted.u) && same(got.v, wanted.v))
                << "face " << n / 3 << ": " << got.u << ", " << got.v << " instead of " << wanted.u << ", " << wanted.v;
        }
    }

    // A cache that is used again overwrites the copies that were made through it before.
    void copy(i32 from, i32 to) {
        if (from == to) return;
        // One time in four the target is its own cache; otherwise it is one of the two at the end,
        // 4 or 5.
        const i32 cache = random.onein(4) ? to : MODELS + random.between(0, CACHES - 1);
        const u32 mask = fewerfunctions(from);
        const bool sparetypes = random.onein(2), prelight = random.onein(2);
        alike("a copy", [&](auto& all) { all[from].copy(all[to], all[cache], mask, sparetypes, prelight); });
    }

    void narrow(i32 i) {
        alike("narrowing", [&, mask = fewerfunctions(i)](auto& all) { all[i].setfunctionmask(mask); });
    }

    // So that at least one pair of vertices is likely to meet.
    void sharelight(i32 i, i32 j) {
        const auto anyvertex = [&](const plain::model& m) {
            return m.boundscount > 0 ? vec3f(m.positions[random.between(0, m.boundscount - 1)]) : vec3f();
        };
        // Sharing subtracts the offset from the first model's points, so this difference lays one
        // chosen vertex on the other: 10 and 4 give 6, and 10 - 6 is 4. Cut to whole numbers
        // below, it makes them miss if their fractions differ by more than the tolerance.
        const vec3f mine = anyvertex(plains[i]), apart = mine - anyvertex(plains[j]);
        const vec3f offset = random.onein(3) ? vec3f() : vec3f::of(i32(apart.x), i32(apart.y), i32(apart.z));
        alike("sharing light", [&](auto& all) { all[i].sharelight(all[j], offset); });
    }

    void fit(i32 i) {
        const i32 mode = random.onein(20) ? 6 : random.between(FIT_DRAPE, FIT_SPAN);
        const auto tilt = [&] {
            // Capped at 255 so that each of the two sides fits its byte: 10 and 20 make 0x140A.
            // The mask leaves four random bits in each of the two upper bytes.
            const i32 side = std::min(255, 3 * unit);
            return random.between(0, side) | random.between(0, side) << 8 | i32(random.next() & 0x0F0F0000);
        };
        const i32 b = mode == FIT_TILT ? tilt() : random.onein(10) ? 0 : random.between(-5000, 80000);
        const auto place = [&] { return random.between(4 * unit, (GROUND_TILES * TILE_UNITS - 12) * unit); };
        const i32 x = place(), y = shift(), z = place();
        const ground* const second = random.onein(8) ? nullptr : &*lands[1];
        alike("a fit", [&](auto& all) { all[i].fittoground(*lands[0], mode, b, second, x, y, z); });
    }

    void move(i32 i) {
        const auto about = axis(random.between(0, 2));
        const i32 by = angle(), dx = shift(), dy = shift(), dz = shift(), sx = factor(), sy = factor(), sz = factor();
        switch (random.between(0, 5)) {
            case 0: return alike("a rotation", [&](auto& all) { all[i].rotate(about, by); });
            case 1: return alike("a translation", [&](auto& all) { all[i].translate(dx, dy, dz); });
            case 2: return alike("mirroring", [&](auto& all) { all[i].mirror(); });
            case 3: return alike("scaling", [&](auto& all) { all[i].scale(sx, sy, sz); });
            default: return alike("a rotation of normals", [&](auto& all) { all[i].rotatewithnormals(about, by); });
        }
    }

    void repaint(i32 i) {
        const std::array<u16, 4> pick = {random.colour(), random.colour(), random.texture(), random.texture()};
        if (random.onein(2)) return alike("recolouring", [&](auto& all) { all[i].recolour(pick[0], pick[1]); });
        alike("retexturing", [&](auto& all) { all[i].retexture(pick[2], pick[3]); });
    }

    // In a frame, a scale is a plain factor.
    animationstep anystep(bool framed) {
        const i32 type = random.onein(2) ? random.between(ANIM_ORIGIN, ANIM_SCALE) : random.between(0, 11);
        const auto value = [&] {
            if (type == ANIM_SCALE && framed) return random.oneof({1, 1, 1, 1, -1, 0, 2});
            if (type == ANIM_SCALE || type == ANIM_BILLBOARD_SCALE) return factor();
            if (type == ANIM_ALPHA || type == ANIM_COLOUR) return random.between(-20, 20) / random.oneof({1, 6});
            return type == ANIM_ROTATE ? angle() : shift();
        };
        // Braces fix the order of the three draws from left to right. Arguments in parentheses
        // would leave it open, and a seed would not mean the same history everywhere.
        return {type, value(), value(), value()};
    }

    std::span<const i32> anyframe() {
        const matrix turned = anyturn();
        // Nine entries of the matrix and five offsets of up to one unit, in 32768ths. k starts at
        // -1 and is raised before use; at 5 it reads row 1, column 2.
        return random.array<i32>(14, [&, k = -1]() mutable {
            return (++k < 9 ? turned.at(axis(k / 3), axis(k % 3)) : random.real(-1, 1) * float(unit)) * 32768;
        });
    }

    void animate(i32 i) {
        if (random.onein(2))
            answeralike("beginning", [&](auto& all, auto& out) { out.push_back(all[i].beginanimation()); });
        for (i32 steps = random.between(1, 5); steps > 0; steps--) {
            // Of the seven kinds, 0 goes to transformall(), 1 and 2 to animate() and the others to
            // animatemasked(), of which 5 and 6 bring a frame.
            const i32 kind = random.between(0, 6), order = random.between(-2, 2);
            const auto frame = kind >= 5 ? anyframe() : std::span<const i32>();
            const animationstep step = anystep(given(frame));
            const auto labels = random.numbers<i32>(random.between(0, 4), -1, modelmaker::LABELS);
            const bool normals = random.onein(2);
            const u32 mask = random.between(0, 7);
            alike("a step of animation", [&](auto& all) {
                if (kind == 0) return all[i].transformall(step);
                if (kind <= 2) return all[i].animate(step, labels, order, normals);
                all[i].animatemasked(step, labels, normals, mask, frame);
            });
        }
        // Without its end, a step leaves the bounds stale.
        if (!random.onein(6)) alike("ending", [&](auto& all) { all[i].endanimation(); });
    }

    // ---- Views ----

    matrix anyturn() {
        matrix turned;
        for (const axis about : {AXIS_X, AXIS_Z, AXIS_Y})
            turned.rotate(about, random.between(0, about == AXIS_Y ? ANGLE_MASK : 2000));
        return turned;
    }

    // Now and then the near plane or the fog cuts through the models, or they stand at the edge of the view.
    void arrangeview(const plain::model& subject) {
        const auto size = float(2 * modelmaker::REACH * unit);
        placement = anyturn();
        // A stretched model may have faces outside its range of depths.
        if (random.onein(16))
            placement = matrix::multiply(placement, matrix::fromrows({3, 0, 0}, {0, 1, 0}, {0, 0, 3}));
        placement.settranslation(random.point(3000));
        vec3f mean;
        for (i32 v = 0; v < subject.boundscount; v++) mean = mean + subject.positions[v] * (1.0F / subject.boundscount);
        middle = placement.apply(mean);
        // The camera stays at least 1.5 sizes from the middle, as z does not go below that.
        const vec3f away = vec3f{random.real(-2, 2), random.real(-2, 1), random.real(1.5F, 3)} * size;
        distance = std::sqrt(dot(away, away));
        stage.camera.set(
            matrix::lookat(middle + away, middle + random.point(random.onein(8) ? 2 * size : size / 8), {0, 1, 0}));
        stage.clip = {random.between(0, 9), random.between(0, 9), modelframe::WIDTH - random.between(0, 9),
                      modelframe::HEIGHT};
        // One time in four the near plane lies somewhere from half a size before the middle to 0.3
        // sizes behind it, and so may cut the model; otherwise it is at 10.
        tk.near = random.onein(4) ? std::floor(distance + random.real(-0.5F, 0.3F) * size) : 10;
        tk.far = distance + (random.onein(3) ? random.real(-size, size + FOG_DEPTH) : 4 * size + FOG_DEPTH);
        // Grows with distance, so that something one size wide at the middle covers about 50 to 90
        // across on the screen, however far away the camera stands.
        tk.scalex = distance / size * random.real(50, 90);
        tk.scaley = tk.scalex * random.real(0.8F, 1.1F);
        tk.setfog(random.next(), !random.onein(4));
        if (random.onein(6)) tk.startheightfog(random.between(-50, 200) - i32(middle.y), random.next());
        tk.textures->animate(random.between(0, 5000));

        // -3 to 0 all end as no lights, which makes a view without them common. The slots beyond
        // the count are filled all the same.
        tk.pointlightcount = std::max(0, random.between(-3, MAX_POINTLIGHTS));
        for (i32 k = 0; k < MAX_POINTLIGHTS; k++) {
            tk.pointlightpos[k] = middle + random.point(size);
            tk.pointlightrange[k] = size * size * random.real(0, 400);
            tk.pointlightcolour[k] = random.next() & RGB_MASK;
        }
    }

    rendercontext& anycontext() { return random.onein(16) ? stage.cramped : stage.rc; }
    particlearrays anyparticles() { return random.onein(2) ? random.particles(middle) : particlearrays(); }

    // `draw` gets the array for the pick point.
    template <class Draw>
    void drawalike(const char* what, Draw draw) {
        std::vector<modelframe> frames;
        const std::size_t picksize = random.onein(4) ? 0 : 6;
        answeralike(what, [&](auto& all, std::vector<i32>& pickpoint) {
            // Slots that a draw leaves alone keep the -7, so a write on one side only shows up.
            pickpoint.resize(picksize, -7);
            frames.push_back(stage.render([&] { draw(all, picksize ? pickpoint : std::span<i32>()); }));
        });
        if (frames.empty()) return;
        const modelframe &got = frames.front(), &wanted = frames.back();
        ASSERT_EQ(got.failure, wanted.failure) << what;
        ASSERT_EQ(got.models, wanted.models) << what;
        ASSERT_EQ(got.triangles, wanted.triangles) << what;
        const auto [a, b] = std::ranges::mismatch(got.pixels, wanted.pixels);
        ASSERT_TRUE(a == got.pixels.end())
            << what << ", pixel " << a - got.pixels.begin() << ": " << std::hex << *a << " instead of " << *b;
    }

    void drawone(i32 i, i32 divisor) {
        rendercontext& context = anycontext();
        const particlearrays particles = anyparticles();
        drawalike("one model", [&](auto& all, std::span<i32> pickpoint) {
            all[i].draw(placement, context, pickpoint, divisor, particles);
        });
    }

    void drawseveral(i32 divisor) {
        rendercontext& context = anycontext();
        const particlearrays particles = anyparticles();
        // About one slot in six stays null in both lists, and a model may be listed twice.
        const modellist realparts = pool.allocatezeroed<model*>(random.between(1, 4));
        std::vector<plain::model*> plainparts(realparts.length());
        for (std::size_t k = 0; k < plainparts.size(); k++) {
            const i32 i = anymodel();
            if (!random.onein(6)) realparts[k] = &reals[i], plainparts[k] = &plains[i];
        }
        // The lists already point at the models, so the argument serves only to tell by its type
        // which side is drawing.
        drawalike("several models", [&]<class Model>(cast<Model>&, std::span<i32> pickpoint) {
            if constexpr (std::is_same_v<Model, model>) {
                drawmodels(tk, realparts, placement, context, pickpoint, divisor, particles);
            } else {
                plain::drawmodels(tk, plainparts, placement, context, pickpoint, divisor, particles);
            }
        });
    }

    void drawbatch() {
        const particlearrays batch = random.particles(middle);
        drawalike("particles", [&]<class Model>(cast<Model>&, std::span<i32>) {
            std::is_same_v<Model, model> ? drawparticles(tk, stage.rc, batch) : plain::drawloose(tk, batch);
        });
    }

    void ask(i32 i, i32 divisor) {
        // Neighbouring numbers pair up: eight of them make seven points, of which the first two
        // ask for the bounds only.
        const auto points = random.numbers<i32>(8, 0, modelframe::HEIGHT);
        rendercontext& context = anycontext();
        const i32 boundsdivisor = random.onein(8) ? 0 : divisor;
        answeralike("picks", [&](auto& all, std::vector<i32>& out) {
            for (std::size_t k = 1; k < points.size(); k++)
                out.push_back(all[i].pick(placement, context, points[k - 1], points[k], k < 3));
        });
        answeralike("exports", [&](auto& all, std::vector<i32>& out) {
            // Room for ten vertices; what is not written stays -7 on both sides.
            out.resize(30, -7);
            all[i].exportvertices(placement, out);
        });
        answeralike("bounds", [&](auto& all, std::vector<i32>& out) {
            const modelbounds b = all[i].bounds();
            out = {b.xzradius, b.radius, b.minx, b.maxx, b.miny, b.maxy, b.minz, b.maxz};
            if (const auto seen = all[i].screenbounds(placement, boundsdivisor))
                out.insert(out.end(), seen->begin(), seen->end());
        });
    }

    void castshadow(i32 i) {
        // Asks a copy, because bounds() stores its result: asking the model itself would fill the
        // box on the plain side only. The radius is wrapped to i16, so the cast reads -25536 as
        // 40000 again.
        if (u16(plain::model(plains[i]).bounds().radius) > LARGEST_CASTER * unit) return;
        answeralike("a shadow", [&]<class Model>(cast<Model>& all, std::vector<i32>& out) {
            shadowslot slot(all.lastshadow.get());
            if constexpr (std::is_same_v<Model, model>) {
                all[i].getshadow(slot);
            } else {
                all[i].getshadow(slot, stage.roomy);
            }
            if (!slot.made) return;
            const grid<u8> cells = slot.made->cells();
            // The first answer tells whether a new shadow was made, so both sides must also agree
            // on when the last one is used again.
            out = {slot.fresh != nullptr, slot.made->originx, slot.made->originz, cells.width, cells.height};
            out.insert(out.end(), cells.row(0), cells.row(cells.height));
            // A new shadow replaces the kept one, which is freed here; otherwise the old one stays
            // for the next call.
            if (slot.fresh) all.lastshadow = std::move(slot.fresh);
        });
    }

    modelstage& stage;
    testtoolkit& tk;
    memorypool& pool;
    modelmaker random;
    // Must be declared after random, since members are initialised in the order of their
    // declaration.
    const i32 unit = random.unit;
    std::array<std::optional<ground>, 2> lands;
    cast<model> reals;
    cast<plain::model> plains;
    matrix placement;
    vec3f middle;
    float distance = 0;
};

TEST(randommodels, behaveastheplainmodeldoes) {
    modelstage stage;
    // Ends with the first seed that fails. Odd seeds get the restless pool and 5 frames, even ones
    // the roomy pool and 24.
    for (u32 seed = 0; seed < roundsof(SEEDS) && !HasFailure(); seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Declared before the twins that take memory from it, so that it outlives them.
        restlesspool restless(stage.tk);
        if (seed % 2) stage.restless = restless;
        twins models(stage, seed % 2 ? restless : stage.roomy, seed);
        for (u32 frame = 0; frame < (seed % 2 ? RESTLESS_FRAMES : ROOMY_FRAMES) && !HasFailure(); frame++) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            // Views come before changes, so freshly built models are compared as well; what the
            // last round changes is checked only by the changes themselves.
            models.compareviews();
            for (u32 i = 0; i < CHANGES_PER_FRAME; i++) models.change();
        }
    }
}

}  // namespace
}  // namespace velk
