// The plain model's animation, edits and fitting.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/plainmodel.h"
#include "toolkit/palette.h"

namespace velk::plain {
namespace {

// Moves, turns, scales, recolours and fits a model in place. Animation runs as beginanimation, a
// series of steps and then endanimation: an origin step stores the pivot that later turns and
// scales use, and stale lighting and bounds are dropped only at the end. Direct edits first call
// require with the function mask bits for what they change, then discard the cached data their
// change invalidates. Angles are in units of 16384 to a full turn, and 128 stands for a scale of
// one in scale and in unframed steps.
void turnabout(vec3f& p, axis about, i32 angle) {
    const float s = sintable[angle & 0x3FFF], k = costable[angle & 0x3FFF];
    if (about == AXIS_X) p = {p.x, p.y * k - p.z * s, p.z * k + p.y * s};
    if (about == AXIS_Y) p = {p.x * k + p.z * s, p.y, p.z * k - p.x * s};
    if (about == AXIS_Z) p = {p.x * k + p.y * s, p.y * k - p.x * s, p.z};
}

// As an edit turns: exactly, for whole quarters about y.
void turnall(const shared<vec4f>& points, i32 count, axis about, i32 angle) {
    for (i32 i = 0; i < count; i++) {
        vec3f& p = points[i];
        if (about != AXIS_Y || (angle != 4096 && angle != 8192 && angle != 12288)) {
            turnabout(p, about, angle);
            continue;
        }
        // A quarter turn is a swap and a sign change, which avoids rounding from the tables. An
        // angle of 8192 runs twice and gives {-x, y, -z}.
        for (i32 quarter = 0; quarter < angle / 4096; quarter++) p = {p.z, p.y, -p.x};
    }
}

// The order matters, since turns do not commute: z, x, y normally, or x, z, y when xfirst is set.
vec3f turnedby(vec3f p, const animationstep& step, bool xfirst) {
    if (xfirst) turnabout(p, AXIS_X, step.a);
    turnabout(p, AXIS_Z, step.c);
    if (!xfirst) turnabout(p, AXIS_X, step.a);
    turnabout(p, AXIS_Y, step.b);
    return p;
}

// A turn about one axis changes the other two coordinates, so the mask leaves out the bit of the
// axis itself.
u32 toturn(axis about) { return about == AXIS_X ? 0x6 : about == AXIS_Y ? 0x5 : 0x3; }

// Relies on the vertex step types having consecutive values from ANIM_ORIGIN to ANIM_SCALE.
bool movesvertices(i32 type) { return type >= ANIM_ORIGIN && type <= ANIM_SCALE; }
bool changesfaces(i32 type) { return type == ANIM_ALPHA || type == ANIM_COLOUR; }

// The linear part of left times right, so right acts first. Translations are ignored and must be
// set afterwards by the caller.
matrix product(const matrix& left, const matrix& right) {
    const matrix columns = right.transposed();
    return matrix::fromrows(columns.linear(left.row(AXIS_X)), columns.linear(left.row(AXIS_Y)),
                            columns.linear(left.row(AXIS_Z)));
}

matrix framedchange(const animationstep& step) {
    const vec3f by = vec3f::of(step.a, step.b, step.c);
    if (step.type == ANIM_SCALE) return matrix::fromrows({by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z});
    const auto [sa, ka] = turn::by(step.a);
    const auto [sb, kb] = turn::by(step.b);
    const auto [sc, kc] = turn::by(step.c);
    // The z, x and y turns, applied in that order, multiplied out into one matrix.
    return matrix::fromrows({sc * sa * sb + kc * kb, kc * sa * sb - sc * kb, ka * sb}, {sc * ka, kc * ka, -sa},
                            {sc * sa * kb - kc * sb, sc * sb + kc * sa * kb, ka * kb});
}

// Asks for one more tile beyond the right and bottom edges. With tiles of 128 and a width of 104,
// a right edge of 13183 passes and 13184 fails.
bool covers(const velk::ground& land, const rect& area) {
    return area.left >= 0 && area.top >= 0 && (area.right + land.tilesize) >> land.shift < land.width &&
           (area.bottom + land.tilesize) >> land.shift < land.width;
}

// Compares only the four outer tile corners around the area, rounding left and top down and right
// and bottom up: with tiles of 128, 130 to 300 becomes corners 1 and 3.
bool islevel(const velk::ground& land, const rect& area, i32 y) {
    for (const i32 x : {area.left >> land.shift, (area.right + land.tilesize - 1) >> land.shift}) {
        for (const i32 z : {area.top >> land.shift, (area.bottom + land.tilesize - 1) >> land.shift}) {
            const bool inside = x >= 0 && z >= 0 && x <= land.width && z <= land.width;
            if (!inside || land.vertexheight(x, z) != y) return false;
        }
    }
    return true;
}

i32 slopeangle(i32 rise, i32 run, i32 limit) {
    // Converts radians to 16384ths of a turn, and the mask wraps negative angles to the upper
    // half. Equal rise and run give 2047, and the negated rise gives 14337.
    const i32 angle = i32(std::atan2(double(rise), double(run)) * 2607.594515054685) & 0x3FFF;
    if (limit == 0) return angle;
    // Limits the tilt in both directions. With a limit of 1024, 2047 becomes 1024 and 14337
    // becomes 15360, which is 1024 backwards. A limit of 0 means none.
    return angle > 8192 ? std::max(angle, 16384 - limit) : std::min(angle, limit);
}

}  // namespace

// ---- Animation ----

bool model::beginanimation() {
    if (!vertexlabels.empty()) origin = {};
    return !vertexlabels.empty();
}

// Call once after the last step. Clearing litcolours makes the next draw relight the model, which
// is needed only if a colour step ran.
void model::endanimation() {
    if (litstale && fhsl) litcolours = {};
    litstale = false;
    box.reset();
}

const groups& model::labelsfor(i32 type) const {
    return movesvertices(type) ? vertexlabels : changesfaces(type) ? facelabels : billboardlabels;
}

// Labels outside the table are skipped. A member listed under two of the labels appears twice and
// is changed twice. Colour steps also mark the lighting stale here, for endanimation to act on.
std::vector<i32> model::membersof(i32 type, std::span<const i32> labels) {
    const groups& all = labelsfor(type);
    std::vector<i32> members;
    for (const i32 label : labels) {
        if (label < 0 || label >= std::ssize(all)) continue;
        members.insert(members.end(), all[label].begin(), all[label].end());
        if (type == ANIM_COLOUR && fhsl) litstale = true;
    }
    return members;
}

void model::animate(const animationstep& step, std::span<const i32> labels, i32 axisorder, bool turnnormals) {
    if (!labelsfor(step.type).empty()) apply(step, membersof(step.type, labels), axisorder & 1, turnnormals);
}

void model::animatemasked(const animationstep& step, std::span<const i32> labels, bool turnnormals, u32 mask,
                          std::span<const i32> frame) {
    if (labelsfor(step.type).empty()) return;
    std::vector<i32> members = membersof(step.type, labels);
    const shared<u16> masks = movesvertices(step.type)  ? vertexmasks
                              : changesfaces(step.type) ? facemasks
                                                        : shared<u16>();
    // A member stays if it shares at least one bit with mask. Without masks, as for billboard
    // steps, all of them stay.
    std::erase_if(members, [&](i32 member) { return masks && !(masks[member] & mask); });
    // Tells the next framed turn or scale that origin is new and must still be converted into the
    // frame's space.
    if (step.type == ANIM_ORIGIN && !members.empty()) originpending = true;
    if (given(frame) && movesvertices(step.type) && step.type != ANIM_ORIGIN) return applyframed(step, members, frame);
    apply(step, members, false, turnnormals);
}

void model::transformall(const animationstep& step) {
    std::vector<i32> members(movesvertices(step.type)  ? vertexcount
                             : changesfaces(step.type) ? facecount
                                                       : billboards.size());
    std::iota(members.begin(), members.end(), 0);
    // Repeated from membersof, which is not used here as every member takes part.
    if (step.type == ANIM_COLOUR && fhsl) litstale = true;
    apply(step, members, false, false);
}

void model::apply(const animationstep& step, const std::vector<i32>& members, bool xfirst, bool turnnormals) {
    if (movesvertices(step.type)) movevertices(step, members, xfirst);
    if ((step.type == ANIM_ALPHA && facealphas) || (step.type == ANIM_COLOUR && fhsl)) changefaces(step, members);
    turnnormals &= step.type == ANIM_ROTATE;
    if (turnnormals) {
        require(FM_ANIMATE_NORMALS,
                "Attempted to animate normals when function mask doesn't contain FM_ANIMATE_NORMALS: ");
    }
    for (const i32 i : members) {
        // Normals turn about zero rather than origin, because they are directions. They exist only
        // for the first boundscount vertices.
        if (turnnormals && normals && i < boundscount) normals[i].xyz() = turnedby(normals[i], step, xfirst);
        if (step.type == ANIM_BILLBOARD_TRANSLATE)
            params[i].offsetx += float(step.a), params[i].offsety += float(step.b);
        if (step.type == ANIM_BILLBOARD_SCALE) {
            params[i].scalex = float(step.a) * params[i].scalex / 128;
            params[i].scaley = float(step.b) * params[i].scaley / 128;
        }
    }
}

void model::movevertices(const animationstep& step, const std::vector<i32>& members, bool xfirst) {
    const vec3f by = vec3f::of(step.a, step.b, step.c);
    vec3f sum;
    for (const i32 v : members) {
        vec3f& p = positions[v];
        const vec3f d = p - origin;
        sum = sum + p;
        if (step.type == ANIM_TRANSLATE) p = p + by;
        if (step.type == ANIM_ROTATE) p = turnedby(d, step, xfirst) + origin;
        if (step.type == ANIM_SCALE) p = vec3f{d.x * by.x, d.y * by.y, d.z * by.z} * (1 / 128.0F) + origin;
    }
    // The pivot is the members' average plus the step's offset, or the offset alone without
    // members. Points at x 10 and 30 with an offset of 5 put it at 25.
    if (step.type == ANIM_ORIGIN) origin = members.empty() ? by : sum * (1 / float(members.size())) + by;
}

void model::changefaces(const animationstep& step, const std::vector<i32>& members) {
    for (const i32 f : members) {
        if (step.type == ANIM_ALPHA) {
            facealphas[f] = u8(std::clamp(facealphas[f] + 8 * step.a, 0, 255));
        } else {
            // The top six bits wrap round while the other two fields stop at their ends: 62 + 3
            // becomes 1 in the first, 6 + 3 becomes 7 in the second.
            fhsl[f] = u16((((fhsl[f] >> 10) + step.a) & 63) << 10 | std::clamp((fhsl[f] >> 7 & 7) + step.b, 0, 7) << 7 |
                          std::clamp((fhsl[f] & 127) + step.c, 0, 127));
        }
    }
    // Every billboard is refreshed from its face, whether or not that face was a member. Its alpha
    // runs the other way: a face alpha of 55 gives 200.
    for (std::size_t j = 0; j < billboards.size(); j++) {
        u32& colour = params[j].colour;
        colour = step.type == ANIM_ALPHA ? withalpha(colour, 255 - facealphas[billboards[j].face])
                                         : withalpha(hslpalette[fhsl[billboards[j].face]], alphaof(colour));
    }
}

// frame holds fixed-point numbers where 32768 is one: nine for the rotation p, three for the shift
// s and two for t. A translation reads the first nine only; turns and scales need all fourteen.
void model::applyframed(const animationstep& step, const std::vector<i32>& members, std::span<const i32> frame) {
    const auto entry = [&](int i) { return float(frame[i]) / 32768; };
    const auto three = [&](int i) { return vec3f{entry(i), entry(i + 1), entry(i + 2)}; };
    const matrix p = matrix::fromrows(three(0), three(3), three(6));
    matrix change;
    if (step.type == ANIM_TRANSLATE) {
        change.settranslation(p.linear(vec3f::of(step.a, step.b, step.c)));
    } else {
        const vec3f s = three(9), t = {entry(12), entry(13), 0};
        // Converts the pivot once per origin step. The flag is cleared at the same time, so
        // further steps reuse the converted origin instead of converting it again.
        if (std::exchange(originpending, false)) origin = p.transposed().linear(origin) + t;
        const matrix r = framedchange(step);
        // Undoes the frame's rotation, applies the step, then turns back. The transpose serves as
        // the inverse, which holds only while p is a pure rotation.
        change = product(product(p, r), p.transposed());
        // Together with the line above, a point v goes to p(r(pᵀv + t - origin) + origin) + s, so
        // the step acts about the pivot in the frame's space.
        change.settranslation(p.linear(r.linear(t - origin) + origin) + s);
    }
    for (const i32 v : members) positions[v].xyz() = change.apply(positions[v]);
}

// ---- Edits ----

void model::rotate(axis about, i32 angle) {
    require(toturn(about));
    turnall(positions, vertexcount, about, angle);
    dropnormals();
}

void model::rotatewithnormals(axis about, i32 angle) {
    require(toturn(about) | FM_TRANSFORM_NORMALS);
    if (!normals) return rotate(about, angle);
    turnall(positions, vertexcount, about, angle);
    turnall(normals, boundscount, about, angle);
    turnall(facenormals, facecount, about, angle);
    box.reset();
    // Lighting depends on normals, so the colours must be worked out again after they turn.
    litcolours = {};
}

void model::translate(i32 dx, i32 dy, i32 dz) {
    // Asks permission only for the axes that really move. Lit colours are kept, since a shift
    // turns no normal.
    require((dx ? FM_TRANSFORM_X : 0) | (dy ? FM_TRANSFORM_Y : 0) | (dz ? FM_TRANSFORM_Z : 0));
    for (i32 v = 0; v < vertexcount; v++) positions[v].xyz() = positions[v] + vec3f::of(dx, dy, dz);
    box.reset();
}

void model::mirror() {
    require(FM_MIRROR);
    const auto flip = [](const shared<vec4f>& points, i32 count) {
        for (i32 i = 0; i < count && points; i++) points[i].z = -points[i].z;
    };
    flip(positions, vertexcount), flip(normals, boundscount), flip(sharednormals, boundscount);
    flip(facenormals, facecount);
    // Negating z reverses each face's winding, which the facing test in drawing depends on.
    // Swapping two corners restores it, and the texture coordinates must follow their corners.
    std::swap(corners[1], corners[2]);
    std::swap(texcoords[1], texcoords[2]);
    box.reset();
    litcolours = {};
}

void model::scale(i32 sx, i32 sy, i32 sz) {
    require((sx != 128 ? FM_TRANSFORM_X : 0) | (sy != 128 ? FM_TRANSFORM_Y : 0) | (sz != 128 ? FM_TRANSFORM_Z : 0));
    // Rounds down, not towards zero: -3 at 64 is -1.5 and becomes -2. At 128 the value is returned
    // unchanged, keeping any fraction.
    const auto scaled = [](float at, i32 by) { return by == 128 ? at : float(std::floor(at * (by / 128.0))); };
    for (i32 v = 0; v < vertexcount; v++) {
        vec3f& p = positions[v];
        p = {scaled(p.x, sx), scaled(p.y, sy), scaled(p.z, sz)};
    }
    box.reset();
}

void model::recolour(u16 find, u16 replace) {
    require(FM_RECOLOUR);
    for (i32 f = 0; f < facecount; f++) {
        if (fhsl[f] == find) fhsl[f] = replace;
    }
    litcolours = {};
}

void model::retexture(u16 find, u16 replace) {
    require(FM_RETEXTURE);
    if (!textureids) return;
    for (i32 f = 0; f < texturedfacecount; f++) {
        if (textureids[f] == find) textureids[f] = replace;
    }
    const texturedesc before = tk.describe(find), after = tk.describe(replace);
    // Relights only if the two textures differ in a property that affects the lit colours.
    if (before.tint != after.tint || before.brightness != after.brightness) litcolours = {};
}

// ---- Fitting ----

void model::fittoground(const velk::ground& land, i32 mode, i32 b, const velk::ground* second, i32 x, i32 y, i32 z) {
    require(mode == FIT_TILT ? 0x7 : FM_TRANSFORM_Y);
    const modelbounds size = bounds();
    const rect area = {size.minx + x, size.minz + z, size.maxx + x, size.maxz + z};
    const i32 span = size.maxy - size.miny;
    if (mode != FIT_HANG && !covers(land, area)) return;
    // FIT_HANG and FIT_SPAN need a second ground under the whole footprint. The other modes stop
    // when the land is already level at y, as nothing would change.
    if (mode == FIT_HANG || mode == FIT_SPAN ? !second || !covers(*second, area) : islevel(land, area, y)) return;
    // Guards the divisions below, by miny and b when bending and by span when spanning.
    if (mode == FIT_BEND ? size.miny == 0 || b == 0 : mode == FIT_SPAN && span == 0) return;
    if (mode == FIT_TILT) return tilttoground(land, b, x, y, z);

    const i32 reach = (mode == FIT_DRAPE ? land.width : land.width - 1) << land.shift;
    for (i32 v = 0; v < vertexcount; v++) {
        vec3f& p = positions[v];
        const i32 vx = x + truncated(p.x), vz = z + truncated(p.z), height = truncated(p.y);
        // Vertices from boundscount on are checked one by one and stay where they are if they fall
        // off the land.
        if (v >= boundscount && (vx < 0 || vz < 0 || vx >= reach || vz >= reach)) continue;
        const i32 h1 = land.heightat(vx, vz), h2 = second ? second->heightat(vx, vz) : 0;
        if (mode == FIT_DRAPE) p.y = float(h1) + p.y - float(y);
        if (mode == FIT_HANG) p.y = float(h2 - y) + float(span) + p.y;
        // Stretches the model between the two grounds, with height as a fraction of 256. A vertex
        // at -50 in a span of 100 gives -128; for h1 -100 and h2 -300 it moves by -100 from h1,
        // halfway.
        if (mode == FIT_SPAN) p.y = float(wrapmul((height << 8) / span, h1 - h2) >> 8) - float(y - h1);
        if (mode == FIT_BEND) {
            // q runs from 0 at height 0 to 65536 at miny, and the ground's effect fades out as q
            // nears b. With miny -100, height -25 and b 32768, q is 16384, so a ground difference
            // of 20 moves the vertex by 10.
            const i32 q = (height << 16) / size.miny;
            if (q < b) p.y += float(wrapmul(wrapsub(b, q), h1 - y) / b);
        }
    }
    box.reset();
}

void model::tilttoground(const velk::ground& land, i32 b, i32 x, i32 y, i32 z) {
    // b packs four bytes: width and depth in steps of 4, then the pitch and roll limits in steps
    // of 64. A limit byte of 16 means 1024, a sixteenth of a turn.
    const i32 width = (b & 0xFF) * 4, depth = (b >> 8 & 0xFF) * 4;
    const rect area = {x - width / 2, z - depth / 2, x + width / 2, z + depth / 2};
    // Checked again because this rectangle comes from b and may be larger than the model's own
    // bounds.
    if (!covers(land, area)) return;
    const i32 h00 = land.heightat(area.left, area.top), h10 = land.heightat(area.right, area.top);
    const i32 h01 = land.heightat(area.left, area.bottom), h11 = land.heightat(area.right, area.bottom);
    const i32 pitch = slopeangle(std::min(h00, h10) - std::min(h01, h11), depth, (b >> 16 & 0xFF) * 64);
    const i32 roll = slopeangle(std::min(h00, h01) - std::min(h10, h11), width, (b >> 24 & 0xFF) * 64);
    if (depth != 0 && pitch != 0) rotate(AXIS_X, pitch);
    if (width != 0 && roll != 0) rotate(AXIS_Z, roll);
    // Done after the turns, so they still pivot about the model's own zero. The height is half the
    // smaller diagonal sum: sums of -200 and -190 give -100, and with y at -90 the model moves by
    // -10.
    translate(0, (std::min(h10 + h01, h00 + h11) >> 1) - y, 0);
}

}  // namespace velk::plain
