// Animation without bones: each step moves, turns, scales or recolours the members of some label groups, in place.
#include <optional>

#include "model/model.h"
#include "toolkit/palette.h"
#include "util/colour.h"

namespace velk {
namespace {

constexpr i32 ALPHA_STEP = 8;

// The hue is a circle and wraps through its mask, while saturation and lightness stop at their
// ends.
u16 shiftedhsl(u16 hsl, const animationstep& by) {
    const i32 hue = wrapadd(hsl >> HUE_SHIFT, by.a) & HUE_MAX;
    const i32 saturation = std::clamp(wrapadd(hsl >> SATURATION_SHIFT & SATURATION_MAX, by.b), 0, SATURATION_MAX);
    const i32 lightness = std::clamp(wrapadd(hsl & LIGHTNESS_MAX, by.c), 0, LIGHTNESS_MAX);
    return u16(hue << HUE_SHIFT | saturation << SATURATION_SHIFT | lightness);
}

// Turns about the three axes, y last; an angle of 0 is skipped.
class rotationsequence {
public:
    // The angles are indexed by axis: a turns about x, b about y and c about z. The order is x, z,
    // y or z, x, y, and the turns that remain are packed at the front.
    rotationsequence(const animationstep& by, bool xfirst) {
        const std::array angles = {by.a, by.b, by.c};
        for (const axis about : {xfirst ? AXIS_X : AXIS_Z, xfirst ? AXIS_Z : AXIS_X, AXIS_Y}) {
            if (angles[about] != 0) turns[count++] = {about, turn::by(angles[about])};
        }
    }

    vec3f apply(vec3f p) const {
        for (int i = 0; i < count; i++) turns[i].apply(p);
        return p;
    }

private:
    std::array<modelturn, 3> turns = {};
    int count = 0;
};

// A coordinate frame in which a masked step works: a point p is turned in it at axes' x p + into, and comes back by
// axes x p + back.
struct animationframe {
    static constexpr float UNIT = 32768;
    static constexpr i32 AXES_ENTRIES = 9, ALL_ENTRIES = 14;

    // Entries are fractions of 32,768, so 16,384 means 0.5. The first nine are the rows of `axes`,
    // the next three `back`, and the last two the x and y of `into`, whose z stays 0.
    animationframe(std::span<const i32> entries, i32 type) {
        const bool placed = type == ANIM_ROTATE || type == ANIM_SCALE;
        requirelength(entries, placed ? ALL_ENTRIES : AXES_ENTRIES, "frame");
        const auto triple = [&](int i) { return vec3f::of(entries[i], entries[i + 1], entries[i + 2]) * (1 / UNIT); };
        axes = matrix::fromrows(triple(0), triple(3), triple(6));
        if (!placed) return;
        back = triple(9);
        into = vec3f::of(entries[12], entries[13], 0) * (1 / UNIT);
    }

    matrix axes;
    vec3f back, into;
};

}  // namespace

// One step on its way through a model.
class animator {
public:
    animator(model& m, const animationstep& step) : m(m), step(step), values(vec3f::of(step.a, step.b, step.c)) {}

    std::optional<std::span<const i32>> labels;  // without them every vertex, face or billboard is a member
    std::optional<u32> mask;
    std::optional<animationframe> frame;
    bool xfirst = false, turnnormals = false;

    void run() {
        m.requirearrays();
        // Labels were asked for but the model has no groups of this kind, so nothing changes, not
        // even the origin.
        if (labels && !groupsoftype().groups) return;
        switch (step.type) {
            case ANIM_ORIGIN: return placeorigin();
            case ANIM_TRANSLATE: return translate();
            case ANIM_ROTATE:
                if (!frame) return rotate();
                // fromangles gives a view, which is the inverse of placing an object; transposing
                // it gives the placing rotation itself.
                return transforminframe(matrix::fromangles(0, 0, 0, step.a, step.b, step.c).transposed());
            case ANIM_SCALE:
                if (!frame) return scale();
                return transforminframe(matrix::fromrows({values.x, 0, 0}, {0, values.y, 0}, {0, 0, values.z}));
            case ANIM_ALPHA: return fade();
            case ANIM_COLOUR: return recolour();
            case ANIM_BILLBOARD_TRANSLATE:
            case ANIM_BILLBOARD_ROTATE:
            case ANIM_BILLBOARD_SCALE: return changebillboards();
            default: return;
        }
    }

private:
    // Relies on the order of the step types: vertex steps up to ANIM_SCALE, then face steps up to
    // ANIM_COLOUR, then billboard steps.
    const labelgroups& groupsoftype() const {
        return step.type <= ANIM_SCALE ? m.vertexlabels : step.type <= ANIM_COLOUR ? m.facelabels : m.billboardlabels;
    }

    template <class Visit>
    void foreachmember(i32 count, const allocatedarray<u16>& masks, Visit visit) const {
        // The mask is not consulted on this path.
        if (!labels) {
            for (i32 member = 0; member < count; member++) visit(member);
            return;
        }
        const labelgroups& groups = groupsoftype();
        // A label listed twice has its members visited twice, so a translation would move them
        // twice.
        for (const i32 label : *labels) {
            if (!groups.has(label)) continue;
            for (const u16 member : groups.members(label)) {
                // One shared bit is enough: masks of 6 and 2 match, 4 and 2 do not. A model
                // without masks lets every member of the label through.
                if (!mask || !masks || (masks[member] & *mask)) visit(member);
            }
        }
    }

    template <class Move>
    void movevertices(Move move) const {
        foreachmember(m.vertexcount, m.vertexmasks, [&](i32 v) { m.positions[v].xyz() = move(m.positions[v]); });
    }

    // ---- Vertices ----

    void placeorigin() const {
        // The pivot is the mean of the members plus the step's values: x of 10 and 20 with a step
        // of 5 gives 20. Without members it is the values alone.
        vec3f sum;
        i64 count = 0;
        foreachmember(m.vertexcount, m.vertexmasks, [&](i32 vertex) {
            sum = sum + m.positions[vertex];
            count++;
        });
        m.origin = count > 0 ? sum * (1 / float(count)) + values : values;
        // This mean is in model space, whereas a step in a frame needs its pivot in the frame, so
        // transforminframe has to convert it first.
        if (mask && count > 0) m.originpending = true;
    }

    void translate() const {
        // With a frame, the movement is given along the frame's axes and is turned once into model
        // axes.
        movevertices([by = frame ? frame->axes.linear(values) : values](const vec3f& p) { return p + by; });
    }

    void rotate() const {
        const rotationsequence turns(step, xfirst);
        movevertices([&turns, pivot = m.origin](const vec3f& p) { return turns.apply(p - pivot) + pivot; });
        if (!turnnormals) return;
        m.require(FM_ANIMATE_NORMALS,
                  "Attempted to animate normals when function mask doesn't contain FM_ANIMATE_NORMALS: ");
        if (!m.normals) return;
        foreachmember(m.vertexcount, m.vertexmasks, [&](i32 vertex) {
            // A normal is a direction, so it is turned without the pivot. Faces use only vertices
            // below boundscount, and only those normals are touched.
            if (vertex < m.boundscount) m.normals[vertex].xyz() = turns.apply(m.normals[vertex]);
        });
    }

    void scale() const {
        movevertices([by = values, pivot = m.origin](const vec3f& p) {
            const vec3f d = p - pivot;
            return vec3f{d.x * by.x, d.y * by.y, d.z * by.z} * PER_UNIT_SCALE + pivot;
        });
    }

    // Into the frame, `change` about the pivot, and back out, as one matrix.
    void transforminframe(const matrix& change) const {
        // The transpose undoes `axes` only while they are a pure rotation.
        const matrix inward = frame->axes.transposed();
        // Clearing the flag makes the conversion happen once; a second turn or scale about the
        // same origin finds it already in the frame.
        if (std::exchange(m.originpending, false)) m.origin = inward.linear(m.origin) + frame->into;
        matrix whole = matrix::multiply(matrix::multiply(frame->axes, change), inward);
        // For p' = inward x p + into, the result is axes x (change x (p' - origin) + origin) +
        // back. The part that multiplies p is `whole`; this is the rest, which does not depend on
        // p.
        whole.settranslation(frame->axes.linear(change.linear(frame->into - m.origin) + m.origin) + frame->back);
        movevertices([&whole](const vec3f& p) { return whole.apply(p); });
    }

    // ---- Faces, whose billboards follow them ----

    void fade() const {
        if (!m.facealphas) return;
        foreachmember(m.facecount, m.facemasks, [this](i32 face) {
            // A step of 3 adds 24, so an alpha of 250 ends at 255 rather than wrapping to 18.
            m.facealphas[face] = u8(std::clamp(wrapadd(m.facealphas[face], wrapmul(step.a, ALPHA_STEP)), 0, 255));
        });
        // Face alpha counts transparency and colour alpha opacity, hence the 255 minus. Every
        // billboard is derived afresh from its face, whether or not that face was a member.
        for (i32 i = 0; i < m.billboardcount(); i++) {
            u32& colour = m.billboardparams[i].colour;
            colour = withalpha(colour, 255 - m.facealphas[m.billboards[i].face]);
        }
    }

    void recolour() const {
        if (!m.fhsl) return;
        foreachmember(m.facecount, m.facemasks, [this](i32 face) { m.fhsl[face] = shiftedhsl(m.fhsl[face], step); });
        // Only marks the lit colours; endanimation drops them, so several recolouring steps cost
        // one release. The mark is set even if the mask kept out every face of the label.
        if (!labels || std::ranges::any_of(*labels, [this](i32 label) { return m.facelabels.has(label); }))
            m.litstale = true;
        for (i32 i = 0; i < m.billboardcount(); i++) {
            u32& colour = m.billboardparams[i].colour;
            // Takes the new colour from the face but keeps the billboard's own alpha, which fade
            // sets.
            colour = withalpha(hslpalette[m.fhsl[m.billboards[i].face]], alphaof(colour));
        }
    }

    void changebillboards() const {
        // Billboards have no masks; the empty array lets all members of the labels through, even
        // in a masked step.
        foreachmember(m.billboardcount(), {}, [this](i32 i) {
            billboardparams& params = m.billboardparams[i];
            if (step.type == ANIM_BILLBOARD_TRANSLATE) {
                params.offsetx += values.x;
                params.offsety += values.y;
            } else if (step.type == ANIM_BILLBOARD_SCALE) {
                params.scalex = values.x * params.scalex * PER_UNIT_SCALE;
                params.scaley = params.scaley * values.y * PER_UNIT_SCALE;
            } else {
                // Stays within one turn: 16,000 plus 500 gives 116.
                params.angle = wrapadd(params.angle, step.a) & ANGLE_MASK;
            }
        });
    }

    model& m;
    const animationstep step;
    const vec3f values;
};

// Clears the pivot, so that a turn or scale before the first origin step works about zero and not
// about the pivot of an earlier animation. The result tells whether there are vertex groups to
// move.
bool model::beginanimation() {
    requirearrays();
    if (vertexlabels.groups) origin = {};
    return bool(vertexlabels.groups);
}

void model::animate(const animationstep& step, std::span<const i32> labels, i32 axisorder, bool turnnormals) {
    animator groups(*this, step);
    // An empty span still counts as labels given and selects no members, unlike transformall,
    // which leaves them out and reaches everything.
    groups.labels = labels;
    groups.xfirst = axisorder & 1;
    groups.turnnormals = turnnormals;
    groups.run();
}

void model::animatemasked(const animationstep& step, std::span<const i32> labels, bool turnnormals, u32 mask,
                          std::span<const i32> frame) {
    animator masked(*this, step);
    masked.labels = labels;
    masked.mask = mask;
    masked.turnnormals = turnnormals;
    if (given(frame)) masked.frame.emplace(frame, step.type);
    masked.run();
}

void model::transformall(const animationstep& step) { animator(*this, step).run(); }

// A model that has given up its HSL colours could never be lit again, and keeps the colours that it has.
void model::endanimation() {
    // The exchange comes first so that the mark is cleared even when the HSL colours are gone.
    if (std::exchange(litstale, false) && fhsl) litcolours.release();
    boundsvalid = false;
}

}  // namespace velk
