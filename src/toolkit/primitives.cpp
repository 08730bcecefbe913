// Rectangles, lines and circles. All geometry is done in 64 bits, and no loop runs over what is not visible.
#include <cmath>
#include <cstdlib>

#include "simd/isa.h"
#include "toolkit/fills.h"
#include "toolkit/toolkit.h"
#include "util/colour.h"

namespace velk {
namespace {

// A colour and a blend mode, ready to be put on a toolkit's target. Making one checks the mode.
class brush {
public:
    brush(const toolkit& tk, u32 colour, i32 mode) : target(tk.pixels()), clip(tk.clip()), colour(colour) {
        loops = pick<sse2::fillers, avx2::fillers>()[fillmode(mode, alphaof(colour))];
    }

    void fill(i64 x, i64 y, i64 w, i64 h) const {
        const rect visible = clip.cut(x, y, w, h);
        if (!visible.empty()) loops.area(target.part(visible), colour);
    }

    // Paints those pixels of the line that are inside the clip and that `admits(x, y)`.
    template <class Admits>
    void line(i64 x0, i64 y0, i64 x1, i64 y1, Admits admits) const {
        if (clip.empty()) return;
        if ((x1 - x0) + (y1 - y0) < 0) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        std::array<u32*, 128> batch;
        std::size_t count = 0;
        const auto flush = [&] { loops.points({batch.data(), std::exchange(count, 0)}, colour); };
        const auto plot = [&](i64 x, i64 y) {
            if (!clip.holdscolumn(x) || !clip.holdsrow(y) || !admits(x, y)) return;
            batch[count++] = target.row(i32(y)) + x;
            if (count == batch.size()) flush();
        };
        if (y1 - y0 < x1 - x0) {
            walk(x0, x1, y0, y1, clip.left, clip.right, plot);
        } else {
            walk(y0, y1, x0, x1, clip.top, clip.bottom, [&](i64 y, i64 x) { plot(x, y); });
        }
        flush();
    }

private:
    // Steps along a line's longer axis, from `low` to before `high` at most, and across it in 16.16.
    template <class Plot>
    static void walk(i64 along0, i64 along1, i64 across0, i64 across1, i64 low, i64 high, Plot plot) {
        const double length = double(along1 - along0);
        const i64 slope = length > 0 ? i64(std::floor(double(across1 - across0) * 65536 / length + 0.5)) : 0;
        const i64 first = std::max(along0, low), last = std::min(along1, high - 1);
        i64 across = (across0 << 16) + 0x8000 + (first - along0) * slope;
        for (i64 along = first; along <= last; along++, across += slope) plot(along, across >> 16);
    }

    surface target;
    rect clip;
    u32 colour;
    filler loops;
};

// The first number from `low` on for which `holds`, or `high`. It must hold for all that follow.
template <class Predicate>
i64 bisect(i64 low, i64 high, Predicate holds) {
    while (low < high) {
        const i64 middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// A circle's rows come from two running estimates of a squared distance, which start at the first visible row and drift
// from there: a circle that the clip cuts is not quite the same shape. Callers rely on these exact rows.

// The rows `first` to before `end`, above the centre; each is 2k - 1 wide.
void fillupperhalf(const brush& paint, i64 cx, i64 cy, i64 r, i64 first, i64 end) {
    const i64 firstrise = cy - first;
    i64 k = 0;
    for (i64 y = first; y < end; y++) {
        const i64 rise = cy - y;
        const i64 room = r * r - std::min(rise * (rise + 1) - firstrise, rise * (rise - 1));
        k = bisect(k, r + 2, [room](i64 n) { return n * (n - 1) > room; });
        paint.fill(cx - k + 1, y, 2 * k - 1, 1);
    }
}

// The rows `first` to before `end`, from the centre down; each is 2l + 1 wide.
void filllowerhalf(const brush& paint, i64 cx, i64 cy, i64 r, i64 first, i64 end) {
    const i64 firstdrop = first - cy;
    i64 l = r;
    for (i64 y = first; y < end; y++) {
        const i64 drop = y - cy;
        const i64 room = r * r - drop * (drop - 1);
        l = bisect(0, l + 1, [&](i64 n) { return n * (n + 1) > room + r && n * (n - 1) > room - firstdrop; }) - 1;
        paint.fill(cx - l, y, 2 * l + 1, 1);
    }
}

}  // namespace

void toolkit::fillrect(i64 x, i64 y, i64 w, i64 h, u32 colour, i32 mode) const {
    brush(*this, colour, mode).fill(x, y, w, h);
}

void toolkit::hline(i32 x, i32 y, i64 length, u32 colour, i32 mode) const {
    if (clip().holdsrow(y)) fillrect(x, y, length, 1, colour, mode);
}

void toolkit::vline(i32 x, i32 y, i64 length, u32 colour, i32 mode) const {
    if (clip().holdscolumn(x)) fillrect(x, y, 1, length, colour, mode);
}

void toolkit::line(i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, i32 mode) const {
    if (y0 == y1) return hline(std::min(x0, x1), y0, std::abs(i64(x1) - x0) + 1, colour, mode);
    if (x0 == x1) return vline(x0, std::min(y0, y1), std::abs(i64(y1) - y0) + 1, colour, mode);
    brush(*this, colour, mode).line(x0, y0, x1, y1, [](i64 /*x*/, i64 /*y*/) { return true; });
}

void toolkit::linemasked(i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, i32 mode, const placedmask& mask) const {
    const rect area = clip();
    brush(*this, colour, mode).line(x0, y0, x1, y1, [&](i64 x, i64 y) {
        return mask.cut(area, i32(y)).holdscolumn(x);
    });
}

void toolkit::fillspans(u32 colour, const placedmask& mask) const {
    const brush paint(*this, colour, BLEND_OPAQUE);
    mask.foreachspan(clip(), [&](const rect& span) { paint.fill(span.left, span.top, span.width(), 1); });
}

void toolkit::fillcircle(i32 cx, i32 cy, i32 radius, u32 colour, i32 mode) const {
    const brush paint(*this, colour, mode);
    if (clip().empty()) return;  // without a column, it may still have billions of rows
    const i64 r = std::abs(i64(radius));
    const i64 first = std::max<i64>(cy - r, clip().top), end = std::min<i64>(cy + r + 1, clip().bottom);
    fillupperhalf(paint, cx, cy, r, first, std::min<i64>(cy, end));
    filllowerhalf(paint, cx, cy, r, std::max<i64>(cy, first), end);
}

}  // namespace velk
