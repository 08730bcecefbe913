/*
 * Works out what each draw of a sprite leaves on a plainscreen, one pixel at a time. A draw
 * supplies a function from target pixel to stored texel, and cover runs it over an area, looks up
 * the texel and blends it. Tuned and other sprite classes round and blend differently, so each
 * kind has its own pixel function. Masks and margins act through the mapping: where it gives
 * nothing, or a texel outside the image, the target stays as it was.
 */
#include "sprite/plainsprite.h"

#include <algorithm>

namespace velk {
namespace {

constexpr u32 COLOUR_BITS = 0xFFFFFF;

// ---- Pixel operations ----

template <class Formula>
u32 bytewise(u32 a, u32 b, Formula formula) {
    u32 word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= formula(a >> shift & 255, b >> shift & 255) << shift;
    return word;
}

// `whole` is what the two weights add up to: 255 or 256.
u32 preblended(u32 source, const paint& how, u32 whole) {
    const u32 alpha = how.colour >> 24;
    return bytewise(source, how.colour, [&](u32 s, u32 k) {
        if (how.preblend == PREBLEND_MULTIPLY) return s * k / 256;
        // The two products are rounded down separately. With weights 128 and 128, two bytes of 255
        // give 127 + 127 = 254, where weighed, which adds first, gives 255.
        return how.preblend == PREBLEND_MIX ? s * alpha / 256 + k * (whole - alpha) / 256 : s;
    });
}

u32 weighed(u32 top, u32 under, u32 alpha, u32 whole) {
    return bytewise(top, under, [&](u32 t, u32 d) { return (t * alpha + d * (whole - alpha)) / 256; });
}

u32 added(u32 top, u32 under) {
    return bytewise(top, under, [](u32 t, u32 d) { return std::min<u32>(t + d, 255); });
}

struct meeting {
    u32 s, d;
    bool key;  // the stored word or index is 0
    int bits;
    bool affine;
};

// Opaque comes before the key test, so stored zeros overwrite the target there. In a transparent
// draw 32-bit words are weighed by their alpha byte instead of keyed, and a multiply changes that
// byte first.
u32 tunedpixel(const meeting& m, const paint& how) {
    const u32 t = preblended(m.s, how, how.blend == BLEND_ADDITIVE ? 256 : 255);
    const bool multiply = how.preblend == PREBLEND_MULTIPLY;
    if (how.blend == BLEND_OPAQUE) return t;
    if (m.key && m.bits != 32) return m.d;
    if (how.blend == BLEND_ADDITIVE) return added(t, m.d);
    if (m.bits == 32) return weighed(t, m.d, (multiply ? t : m.s) >> 24, 256);
    return multiply ? weighed(t, m.d, how.colour >> 24, 256) : t;
}

bool iswhite(const paint& how) { return (how.colour & COLOUR_BITS) == COLOUR_BITS; }

u32 plaintransparentkeyed(const meeting& m, const paint& how, u32 t) {
    if (m.key) return m.d;
    if (how.preblend == PREBLEND_NONE) return m.s;
    if (how.preblend == PREBLEND_MIX) return t & COLOUR_BITS;
    u32 alpha = how.colour >> 24;
    // Turns 255 into 254, so such pixels never count as fully opaque below and let a little of the
    // target through.
    if (m.bits == 8 && (!m.affine || iswhite(how))) alpha = alpha * 255 / 256;
    if (iswhite(how)) return weighed(m.s, m.d, alpha, 255) & COLOUR_BITS;
    return (alpha == 255 ? t : weighed(t, m.d, alpha, 255)) & COLOUR_BITS;
}

u32 plaintransparent32(const meeting& m, const paint& how, u32 t) {
    const u32 alpha = how.colour >> 24, own = m.s >> 24;
    // In affine draws with a preblend, the pixel's own alpha sets the weight only for a multiply
    // by white, which falls through to the last line.
    if (m.affine && how.preblend != PREBLEND_NONE) {
        if (m.key) return m.d;
        if (how.preblend == PREBLEND_MIX) return t & COLOUR_BITS;
        if (!iswhite(how)) return weighed(t, m.d, alpha, 255) & COLOUR_BITS;
    }
    if (how.preblend != PREBLEND_MULTIPLY) return weighed(t, m.d, own, 256) & COLOUR_BITS;
    return weighed(iswhite(how) ? m.s : t, m.d, alpha * own / 256, 256) & COLOUR_BITS;
}

u32 plainpixel(const meeting& m, const paint& how) {
    const u32 t = preblended(m.s, how, m.bits == 32 && !m.affine ? 256 : 255);
    if (how.blend == BLEND_OPAQUE) return how.preblend == PREBLEND_NONE ? m.s : t & COLOUR_BITS;
    // The colour bytes stop at 255 but the top bytes wrap: 0xFF and 0x02 add up to 0x01, the carry
    // falling off the word.
    if (how.blend == BLEND_ADDITIVE)
        return m.key ? m.d : (added(t, m.d) & COLOUR_BITS) | ((m.d & ~COLOUR_BITS) + (m.s & ~COLOUR_BITS));
    return m.bits == 32 ? plaintransparent32(m, how, t) : plaintransparentkeyed(m, how, t);
}

// ---- Geometry ----

// The stored column or row that lies `offset` pixels into a scaled frame; negative for none. With trims it is the
// image that ends the run, and not the frame.
i64 scaledsample(i64 offset, i32 scaled, i32 stored, i32 logical, i32 margin) {
    if (offset < 0 || (stored == logical && offset >= scaled)) return -1;
    // The step has 16 fraction bits. A frame of 10 scaled to 4 steps by 2.5, so offset 3 gives 7,
    // and with a margin of 2 that is column 5. A result outside the image is dropped in cover.
    return (offset * (i64(logical) * 65536 / scaled) >> 16) - margin;
}

struct extent {
    i32 first, count;
    i64 sixteenths;  // from the middle of the parallelogram to the middle of the first pixel
    bool empty;
};

// Fractions are cut off: a span from 2.5 to 5.25 gives first 2 and count 2. The first pixel's
// middle counts as 3 and the span's is 3.875, so sixteenths is -14.
extent extentof(float p0, float p1, float p2, float p3, i32 cliplow, i32 cliphigh) {
    const float low = std::max(std::min({p0, p1, p2, p3}), float(cliplow));
    const float high = std::min(std::max({p0, p1, p2, p3}), float(cliphigh));
    return {i32(low), i32(high - low), i32(low * 16 + 8 - (p3 + p0 + p1 + p2) * 0.25F * 16), low >= high};
}

// One texel coordinate over the box, with 12 fraction bits.
struct coordinate {
    i64 across, down, first;

    // Steps are cut to 1/4096 of a texel, and smaller ones become 0. The start uses both, so
    // across and down must be declared before first.
    coordinate(i32 size, float perx, float pery, const extent& x, const extent& y)
        : across(i32(perx * 4096)),
          down(i32(pery * 4096)),
          first(i64(size / 2) * 4096 + (y.sixteenths * down >> 4) + (x.sixteenths * across >> 4)) {}

    i64 at(i32 column, i32 row) const { return (first + column * across + row * down) >> 12; }
    char sign() const { return across < 0 ? 'n' : across > 0 ? 'p' : 'z'; }
};

}  // namespace

bool plainmask::admits(i64 column, i64 row) const {
    if (row < y || row - y >= i64(std::min(starts.size(), widths.size()))) return false;
    const auto i = std::size_t(row - y);
    const i64 into = column - x - starts[i];
    return into >= 0 && into < widths[i];
}

void plainsprite::cover(plainscreen& to, const rect& area, const paint& how, bool affine,
                        const mapping& texelat) const {
    const std::vector<u32> before = istarget ? to.pixels : std::vector<u32>();
    const std::vector<u32>& stored = istarget ? before : values;
    for (i32 y = area.top; y < area.bottom; y++) {
        for (i32 x = area.left; x < area.right; x++) {
            const std::optional<texel> at = texelat(x, y);
            if (!at || at->column < 0 || at->column >= width || at->row < 0 || at->row >= height) continue;
            const u32 value = stored[std::size_t(at->row * width + at->column)];
            // An index past the palette's end gives colour 0 but is not the key, which goes by the
            // stored index and not by its colour.
            const u32 word = type.bits != 8 ? value : value < palette.size() ? palette[value] : 0;
            u32& pixel = to.pixels[y * to.width + x];
            pixel = (type.tuned ? tunedpixel : plainpixel)({word, pixel, value == 0, type.bits, affine}, how);
        }
    }
}

void plainsprite::draw(plainscreen& to, i64 x, i64 y, const paint& how) const {
    cover(to, to.clip, how, false, [&](i32 px, i32 py) { return texel{px - x - trim.left, py - y - trim.top}; });
}

void plainsprite::drawscaled(plainscreen& to, i32 x, i32 y, i32 w, i32 h, const paint& how) const {
    if (w < 1 || h < 1) return;
    cover(to, to.clip, how, false, [&](i32 px, i32 py) {
        return texel{scaledsample(px - x, w, width, logicalwidth(), trim.left),
                     scaledsample(py - y, h, height, logicalheight(), trim.top)};
    });
}

void plainsprite::drawtiled(plainscreen& to, i32 x, i32 y, i32 w, i32 h, const paint& how) const {
    // Both logical sizes must be positive, or the loops would not advance.
    for (i32 top = y; top < y + h; top += logicalheight()) {
        for (i32 left = x; left < x + w; left += logicalwidth()) {
            const i32 x0 = left + trim.left, y0 = top + trim.top;
            const rect tile = {std::max(x0, to.clip.left), std::max(y0, to.clip.top),
                               std::min({x0 + width, x + w, to.clip.right}),
                               std::min({y0 + height, y + h, to.clip.bottom})};
            cover(to, tile, how, false, [&](i32 px, i32 py) { return texel{px - x0, py - y0}; });
        }
    }
}

void plainsprite::drawmasked(plainscreen& to, i32 x, i32 y, plainmask mask) const {
    if (type.bits != 8) mask.x += to.clip.left;
    cover(to, to.clip, {PREBLEND_NONE, 0, BLEND_TRANSPARENT}, false, [&](i32 px, i32 py) -> std::optional<texel> {
        if (!mask.admits(px, py)) return {};
        return texel{px - x - trim.left, py - y - trim.top};
    });
}

parallelogram plainsprite::storedcorners(const parallelogram& f) const {
    if (logicalwidth() == width && logicalheight() == height) return f;
    const auto lw = float(logicalwidth()), lh = float(logicalheight());
    const float ux = (f.x1 - f.x0) / lw, uy = (f.y1 - f.y0) / lw, vx = (f.x2 - f.x0) / lh, vy = (f.y2 - f.y0) / lh;
    const auto l = float(trim.left), t = float(trim.top), r = float(trim.right), b = float(trim.bottom);
    // Moves each corner in by its margins. An upright frame 20 pixels wide for 10 logical columns
    // has ux 2, so trims of 1 and 2 move its sides from 0 and 20 to 2 and 16.
    return {l * ux + t * vx + f.x0, l * uy + t * vy + f.y0, t * vx - r * ux + f.x1,
            t * vy - r * uy + f.y1, l * ux - b * vx + f.x2, l * uy - b * vy + f.y2};
}

std::string plainsprite::drawaffine(plainscreen& to, const parallelogram& corners, const paint& how,
                                    const plainmask* mask) const {
    const auto [x0, y0, x1, y1, x2, y2] = storedcorners(corners);
    const float dx1 = x1 - x0, dy1 = y1 - y0, dx2 = x2 - x0, dy2 = y2 - y0;
    const extent x = extentof(x0, x1, x2, dx1 + x2, to.clip.left, to.clip.right);
    const extent y = extentof(y0, y1, y2, dy2 + y1, to.clip.top, to.clip.bottom);
    if (x.empty || y.empty) return "";

    // Inverts the mapping from image to target. For an upright draw of 8 columns over 16 pixels, w
    // * r * dy2 is 0.5 texel for each pixel.
    const float r = 1 / (dy2 * dx1 - dx2 * dy1), w = float(width), h = float(height);
    coordinate u(width, w * r * dy2, w * -r * dx2, x, y), v(height, h * -r * dy1, h * r * dx1, x, y);
    const std::string signs = {u.sign(), v.sign()};
    if (signs == "zz" && type.tuned) return signs;
    // The start has already been worked out with the old step, so clearing it here affects only
    // the rows after the first.
    if (signs == "nz" || signs == "zz") u.down = 0;
    if (signs[0] == 'z') v.down = 0;

    const rect box = {x.first, y.first, x.first + x.count, y.first + y.count};
    cover(to, box, how, true, [&](i32 px, i32 py) -> std::optional<texel> {
        if (mask && !mask->admits(px, py)) return {};
        return texel{u.at(px - box.left, py - box.top), v.at(px - box.left, py - box.top)};
    });
    return signs;
}

}  // namespace velk
