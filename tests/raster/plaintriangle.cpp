/*
 * Draws one triangle the slow way, guided by the words in a routine's name. Corners are sorted and
 * rounded into an outline, whose left and right edges bound each row of the clip. Colour is worked
 * out afresh from row and column, while the u, v and q planes and the texture weights carry
 * running values that must be stepped once a row, even when the row is empty. A pixel's values go
 * into a sample, which the shader combines with the old pixel. Regrouping the float operations can
 * change the last bits.
 */
#include "raster/plaintriangle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velk {
namespace {

#define NAMED(name) \
    namedroutine { #name, &tri::name }
constexpr std::array ROUTINES = {
    NAMED(tri_flat),
    NAMED(tri_gouraud),
    NAMED(tri_gouraud_exact),
    NAMED(tri_gouraud_alpha),
    NAMED(tri_wrap),
    NAMED(tri_wrap_fog),
    NAMED(tri_wrap_texalpha),
    NAMED(tri_wrap_texalpha_fog),
    NAMED(tri_wrap_key),
    NAMED(tri_wrap_key_fog),
    NAMED(tri_wrap_key_add),
    NAMED(tri_wrap_key_sub),
    NAMED(tri_wrap_alpha),
    NAMED(tri_wrap_alpha_fog),
    NAMED(tri_wrap_alpha_add),
    NAMED(tri_wrap_alpha_sub),
    NAMED(tri_axis),
    NAMED(tri_axis_fog),
    NAMED(tri_axis_add),
    NAMED(tri_axis_sub),
    NAMED(tri_clamp),
    NAMED(tri_clamp_fog),
    NAMED(tri_clamp_add),
    NAMED(tri_clamp_sub),
    NAMED(tri_clamp_alpha),
    NAMED(tri_clamp_alpha_fog),
    NAMED(tri_clamp_map),
    NAMED(tri_clamp_map_fog),
    NAMED(tri_clamp_map_alpha),
    NAMED(tri_clamp_map_alpha_fog),
    NAMED(tri_scaled),
    NAMED(tri_scaled_fog),
    NAMED(tri_scaled_alpha),
    NAMED(tri_scaled_alpha_fog),
    NAMED(tri_scaled_map),
    NAMED(tri_scaled_map_fog),
    NAMED(tri_scaled_map_alpha),
    NAMED(tri_scaled_map_alpha_fog),
    NAMED(tri_blend3),
    NAMED(tri_blend3_fog),
    NAMED(tri_blend3_map),
    NAMED(tri_blend3_map_fog),
    NAMED(tri_blend3_scaled),
    NAMED(tri_blend3_scaled_fog),
    NAMED(tri_blend3_scaled_map),
    NAMED(tri_blend3_scaled_map_fog),
};
#undef NAMED
// Ties the table's length to the size of tri, so that a routine added there but not here stops the
// build.
static_assert(ROUTINES.size() * sizeof(tri::routine) == sizeof(tri));

constexpr int RED = 2, ALPHA = 3;
constexpr float WHOLE_WEIGHT = 32767;

using channels = std::array<i64, 4>;  // blue, green, red, alpha
using triple = std::array<float, 3>;

i64 channel(u32 colour, int c) { return colour >> 8 * c & 255; }
i64 high(i64 a, i64 b) { return a * b >> 16; }
i64 saturated(i64 x) { return std::clamp<i64>(x, INT16_MIN, INT16_MAX); }
// What does not fit, NaN included, becomes INT32_MIN as in x86 conversions; the bare cast would be
// undefined.
i32 towardzero(float x) { return std::fabs(x) < 0x1p31F ? i32(x) : INT32_MIN; }
// Ties go to even in the default rounding mode: 1.5 and 2.5 both give 2.
i32 nearest(float x) { return towardzero(std::nearbyint(x)); }

// The leading underscore keeps _texalpha from also setting alpha. `of` must come first, since the
// flags are initialised from it in order.
struct recipe {
    namedroutine of;
    bool flat = of.has("_flat"), exact = of.has("_exact"), textured = !flat && !of.has("_gouraud");
    bool wrap = of.has("_wrap"), axis = of.has("_axis"), scaled = of.has("_scaled"), blend3 = of.has("_blend3");
    bool add = of.has("_add"), sub = of.has("_sub"), key = of.has("_key");
    bool alpha = of.has("_alpha"), texalpha = of.has("_texalpha"), map = of.has("_map"), fog = of.has("_fog");
};

struct corner {
    int index;
    i64 y, x;
};

// A level edge has an extreme slope on the side it points to, so that bendsright can still compare
// it. Other slopes truncate toward zero: -1 column over 3 rows is -21845.
struct edge {
    corner from;
    i64 dy, dx;

    edge(const corner& from, const corner& to) : from(from), dy(to.y - from.y), dx(to.x - from.x) {}
    // Columns a row, in 16.16.
    i64 slope() const { return dy ? dx * 65536 / dy : dx < 0 ? INT32_MIN : INT32_MAX; }
    i32 column(i64 y) const { return i32((from.x * 65536 + (y - from.y) * slope()) >> 16); }
};

// Sorts by unrounded height, or by rounded height for blend3. On a tie the later vertex comes
// first, because the stable sort starts from 2, 1, 0.
std::array<corner, 3> sorted(const rasterstate& rs, bool blend3) {
    triple y;
    for (int i = 0; i < 3; i++) y[i] = blend3 ? std::nearbyint(rs.vertex[i].y) : rs.vertex[i].y;
    std::array order = {2, 1, 0};
    std::ranges::stable_sort(order, {}, [&](int i) { return y[i]; });
    if (blend3 && y[0] == y[2] && y[0] < y[1]) order = {0, 2, 1};
    const auto at = [&](int i) { return corner{i, nearest(rs.vertex[i].y), nearest(rs.vertex[i].x)}; };
    return {at(order[0]), at(order[1]), at(order[2])};
}

struct outline {
    corner top, middle, bottom;
    edge upper{top, middle}, lower{middle, bottom}, longest{top, bottom};
    bool bendsright = upper.slope() > longest.slope();

    // The middle corner's row belongs to the lower edge, so a level upper edge is never walked.
    const edge& bent(i64 y) const { return y < middle.y ? upper : lower; }
    const edge& left(i64 y) const { return bendsright ? longest : bent(y); }
    const edge& right(i64 y) const { return bendsright ? bent(y) : longest; }
};

// Colour words, 8.8.
struct colourplane {
    corner top;
    channels start, dx, dy;

    colourplane(const rasterstate& rs, const outline& shape, const recipe& how) : top(shape.top) {
        const float dxu = float(shape.upper.dx), dyu = float(shape.upper.dy);
        const float dxl = float(shape.longest.dx), dyl = float(shape.longest.dy);
        const float r = 1 / (dxu * dyl - dyu * dxl);
        const auto whole = how.blend3 ? nearest : towardzero;
        for (int c = 0; c < 4; c++) {
            const i64 first = channel(rs.colour[top.index], c);
            const float eu = float((channel(rs.colour[shape.middle.index], c) - first) * 256);
            const float el = float((channel(rs.colour[shape.bottom.index], c) - first) * 256);
            start[c] = first * (c == ALPHA ? 257 : 256);
            dx[c] = whole((eu * dyl - el * dyu) * r);
            dy[c] = whole((el * dxu - eu * dxl) * r);
        }
        // Alpha takes the high half of red's step: 300 gives 0, and -300 gives -1.
        if (!how.textured) dx[ALPHA] = dx[RED] >> 16, dy[ALPHA] = dy[RED] >> 16;
    }

    channels at(i64 x, i64 y) const {
        channels words;
        // The added 1 puts the top corner's own pixel one dx past its colour, and the sum wraps at
        // 16 bits.
        for (int c = 0; c < 4; c++) words[c] = u16(start[c] + (x - top.x + 1) * dx[c] + (y - top.y) * dy[c]);
        return words;
    }
};

// Which pixel of a row of n lends pixel i its colour.
i32 colourpixel(i32 i, i32 n) { return n % 4 == 3 && i == n - 1 ? i : i / 4 * 4; }

struct textureplane {
    float dx, dy;
    std::array<float, 2> row;  // at columns 0 and 8

    // Takes the vertices unrounded. The factor is multiplied by q because the products, unlike u
    // and v, are linear across the screen; coordinates() divides q out again.
    textureplane(const rasterstate& rs, const triple& factor, i64 top) {
        const auto& [a, b, c] = rs.vertex;
        const float dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - a.x, dy2 = c.y - a.y;
        const float r = 1 / (dx1 * dy2 - dy1 * dx2);
        const float p0 = factor[0] * rs.q[0], d1 = factor[1] * rs.q[1] - p0, d2 = factor[2] * rs.q[2] - p0;
        dx = (d1 * dy2 - d2 * dy1) * r;
        dy = (d2 * dx1 - d1 * dx2) * r;
        row[0] = (p0 - dy * a.y) - dx * a.x;
        row[1] = row[0] + 8 * dx;
        if (top >= 0) descend(float(top));
    }

    void descend(float rows) {
        for (float& value : row) value += rows * dy;
    }

    // At columns left, left + 8, and so on to the end of the run that holds pixel n - 1.
    std::vector<float> points(i32 left, i32 n) const {
        std::vector<float> p = {row[0] + float(left) * dx, row[1] + float(left) * dx};
        // Even and odd points form two chains with steps of 16 columns. For n = 17 there are four
        // points, as pixel 16 lies between points 2 and 3.
        for (i32 k = 2; 8 * (k - 1) < n; k++) p.push_back(p[k - 2] + 16 * dx);
        return p;
    }
};

// One axis's coordinate word for each pixel of a row.
std::vector<u16> coordinates(const textureplane& axis, const textureplane& q, i32 left, i32 n) {
    const std::vector<float> above = axis.points(left, n), below = q.points(left, n);
    std::vector<i64> exact;
    for (std::size_t k = 0; k < above.size(); k++) exact.push_back(nearest(above[k] * (1 / below[k])));
    const auto delta = [&](i32 run) { return i64(i32(exact[run + 1] - exact[run])); };

    std::vector<u16> words(n);
    for (i32 i = 0; i < n; i++) {
        const i32 run = i / 8, evenrun = run / 2 * 2;
        // An even run starts from an exact value, and the odd run after it goes on from the even
        // run's steps. With exact values 0, 100 and 300, pixel 7 gets 3 * 25 + 12 = 87, pixel 8
        // gets 100, and pixel 11 gets 50 + 100 + 12 = 162, its 12 still from the even run.
        i64 word = exact[evenrun] + i / 2 % 4 * (delta(run) >> 2);
        if (run != evenrun) word += 4 * (delta(evenrun) >> 2);
        if (i % 2) word += delta(evenrun) >> 3;
        words[i] = u16(word);
    }
    return words;
}

// The three textures' weights along the left edge.
struct blendweights {
    float det;
    triple dx, dy, value = {};

    blendweights(const rasterstate& rs, const outline& shape) {
        // Halves go up here but to even in nearest: 6.5 is 7 for the weights and 6 for the edge.
        const auto snap = [](float x) { return std::floor(x + 0.5F); };
        const auto& [a, b, c] = rs.vertex;
        const float dx1 = snap(b.x) - snap(a.x), dy1 = snap(b.y) - snap(a.y);
        const float dx2 = snap(c.x) - snap(a.x), dy2 = snap(c.y) - snap(a.y);
        det = dx1 * dy2 - dx2 * dy1;
        dx = {(dy2 - dy1) * -WHOLE_WEIGHT / det, WHOLE_WEIGHT * dy2 / det, -WHOLE_WEIGHT * dy1 / det};
        dy = {(dx1 - dx2) * -WHOLE_WEIGHT / det, -WHOLE_WEIGHT * dx2 / det, WHOLE_WEIGHT * dx1 / det};

        value[shape.left(shape.top.y).from.index] = WHOLE_WEIGHT;
        if (shape.bendsright) {
            descend(shape.longest, -shape.top.y);
        } else {
            // With the top at -10 and the middle at -4, this walks 6 rows down the upper edge and
            // 4 down the lower. A middle at row 5 gives a count of -5, which descend ignores.
            descend(shape.upper, std::min(-shape.top.y, shape.upper.dy));
            descend(shape.lower, -shape.middle.y);
        }
    }

    void descend(const edge& along, i64 rows) {
        if (rows <= 0) return;
        for (int t = 0; t < 3; t++) value[t] += float(rows) * (float(along.slope()) / 65535 * dx[t] + dy[t]);
    }

    // For pixel i of a row that has lost `cut` columns to the clip's left side.
    std::array<i64, 3> at(i64 cut, i64 i) const {
        std::array<i64, 3> words;
        for (int t = 0; t < 3; t++) {
            // Clipped columns count one rounded step each, while the row's pixels step in pairs:
            // for dx = 10.3 the steps are 10 and 21. The first sum wraps at 16 bits; the second
            // saturates.
            const i64 first = i16(saturated(nearest(value[t])) + cut * i16(towardzero(dx[t] + 0.5F)));
            words[t] = saturated(first + i / 2 * i16(towardzero(2 * dx[t] + 0.5F)));
        }
        return words;
    }
};

// What the planes give one pixel.
struct sample {
    channels colour;
    texturewords at = {};
    std::array<i64, 3> weight = {};
};

struct shader {
    const rasterstate& rs;
    const recipe& how;

    using axis = u16 texturewords::*;
    static constexpr axis U = &texturewords::u, V = &texturewords::v;

    u32 clamped(const sample& s, axis a) const {
        // Compares as signed words, so 0xFFFF is -1 and goes to a minimum of 0. At 128 a texel,
        // 0x3F80 is texel 127.
        return u16(std::min(std::max(i16(s.at.*a), i16(rs.clampmin.*a)), i16(rs.clampmax.*a))) / 128;
    }

    // Wrap needs no bounds, as 65535 / 512 is 127. Plain clamping relies on bounds within 0 to
    // 0x3F80 to stay inside the texture, while axis repeats what the bounds let through.
    u32 place(const sample& s, int t, axis a) const {
        if (how.wrap) return s.at.*a / 512;
        if (how.scaled) return u32(high(s.at.*a, rs.texscale[t].*a) + rs.texoffset[t].*a) % 128;
        return how.axis ? clamped(s, a) % 128 : clamped(s, a);
    }

    u32 texel(const sample& s, int t) const { return rs.texture[t][place(s, t, V) * 128 + place(s, t, U)]; }

    i64 intensity(const sample& s) const {
        // Shifting a u32 by 32 or more is undefined; by 16 a clamped texel is already 0.
        const int shift = std::min<int>(rs.mapshift, 16);
        return rs.map[(clamped(s, V) >> shift) * 256 + (clamped(s, U) >> shift)];
    }

    i64 combined(const sample& s, int c) const {
        if (how.blend3) {
            i64 sum = 0;
            for (int t = 0; t < 3; t++) sum += high(channel(texel(s, t), c), s.weight[t]);
            // Negative sums become black before the multiplication. Doubling makes up for whole
            // weight being about half of 65536: texel 255 gives 127, then 254.
            return high(2 * std::max<i64>(sum, 0), s.colour[c]);
        }
        const i64 t = channel(texel(s, 0), c);
        if (how.add) return t + s.colour[c] / 256;
        if (how.sub) return std::max<i64>(t - s.colour[c] / 256, 0);
        return high(t, s.colour[c]);
    }

    i64 textured(const sample& s, int c, i64 old) const {
        i64 m = combined(s, c);
        // The old pixel is mixed in before map and fog, so these act on the mixture.
        if (how.alpha) m = high(m, rs.srcfactor) + high(old, rs.dstfactor);
        if (how.texalpha) {
            const i64 a = combined(s, ALPHA) * 256;
            m = high(m, a) + high(old, 65535 - a);
        }
        if (how.map) m = m * intensity(s) / 256;
        if (how.fog) {
            // Caps the high byte at 127 and keeps the low one. A word of 16512 gives f = 30976, so
            // 200 under a fog of 100 becomes 94 + 52 = 146; at 1024 or less there is fog alone.
            const i64 a = std::min<i64>(s.colour[ALPHA] / 256, 127) * 256 + s.colour[ALPHA] % 256;
            const i64 f = std::max<i64>(2 * a - 2048, 0);
            m = high(m, f) + high(65535 - f, channel(rs.fogcolour, c));
        }
        return m;
    }

    i64 untextured(const sample& s, int c, i64 old) const {
        return how.alpha ? high(old, rs.dstfactor) + high(s.colour[c], rs.colourfactor) : s.colour[c] / 256;
    }

    u32 over(u32 old, const sample& s) const {
        if (how.flat) return rs.colour[0];
        // Only an all-zero texel is skipped; black with alpha set is drawn.
        if (how.key && texel(s, 0) == 0) return old;
        u32 pixel = 0;
        for (int c = 0; c < 4; c++) {
            const i64 m = how.textured ? textured(s, c, channel(old, c)) : untextured(s, c, channel(old, c));
            // Sums such as those of _add can pass 255 and would spill into the next channel.
            pixel |= u32(std::min<i64>(m, 255)) << 8 * c;
        }
        return pixel;
    }
};

}  // namespace

std::span<const namedroutine> everyroutine() { return ROUTINES; }

void plaintriangle(triangleentry entry, const rasterstate& rs, const surface& clip) {
    const recipe how{*std::ranges::find(ROUTINES, entry, &namedroutine::entry)};
    const auto [top, middle, bottom] = sorted(rs, how.blend3);
    const outline shape{top, middle, bottom};
    const colourplane colours(rs, shape, how);
    textureplane u(rs, rs.u, top.y), v(rs, rs.v, top.y), q(rs, {1, 1, 1}, top.y);
    blendweights weights(rs, shape);
    if (how.blend3 && weights.det == 0) return;

    for (i64 y = std::max<i64>(top.y, 0); y < std::min<i64>(bottom.y, clip.height); y++) {
        // The unclipped start is kept, since its distance from column 0 tells the weights how far
        // to advance. The right edge's column is itself left out, like the bottom row.
        const i32 uncut = shape.left(y).column(y), left = std::max(uncut, 0);
        const i32 n = std::max(std::min(shape.right(y).column(y), clip.width) - left, 0);
        const std::vector<u16> us = coordinates(u, q, left, n), vs = coordinates(v, q, left, n);
        for (i32 i = 0; i < n; i++) {
            sample s{colours.at(left + (how.exact ? i : colourpixel(i, n)), y), {us[i], vs[i]}};
            if (how.blend3) s.weight = weights.at(left - uncut, i);
            u32& pixel = clip.row(i32(y))[left + i];
            pixel = shader{rs, how}.over(pixel, s);
        }
        for (textureplane* plane : {&u, &v, &q}) plane->descend(1);
        // Must follow the drawing and use the drawn row's edge, so that the row above the middle
        // corner still steps along the upper edge.
        weights.descend(shape.left(y), 1);
    }
}

}  // namespace velk
