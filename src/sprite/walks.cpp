#include "sprite/walks.h"

#include <array>

namespace velk {
namespace {

constexpr int STRETCH_BITS = 16;
constexpr i64 MAX_STRETCHED = 32767;

// Rows are sampled this many pixels at a time.
constexpr i32 PIECE = 1024;

struct alignas(32) rowbuffer : std::array<u32, PIECE> {};

// Counted from the column at which an affine map starts.
struct columnrun {
    i64 first, end;
};

// One coordinate of an affine map, along the rows of the target.
class coordinatewalk {
public:
    coordinatewalk(i32 step, i32 size)
        : last(std::min<i64>(i64(size) << transformstate::FRACTION_BITS, INT32_MAX) - 1),
          stride(u32(std::abs(i64(step)))),
          backward(step < 0) {}

    // Narrows a run to the columns at which the coordinate, `value` at the run's first, lies inside the picture.
    void keepinside(i32 value, columnrun& run) const {
        const i64 start = backward ? last - value : value;
        if (start > last || (start < 0 && stride == 0)) {
            run.end = run.first;
        } else if (stride > 0) {
            run.end = std::min<i64>(run.end, run.first + u32(last - start) / stride + 1);
            if (start < 0) run.first += u32(-start - 1) / stride + i64(1);
        }
    }

private:
    i64 last;
    u32 stride;
    bool backward;
};

}  // namespace

stretch stretch::of(i32 position, i32 length, i32 before, i32 size, i32 after, i32 low, i32 high) {
    const i64 frame = i64(before) + size + after;
    if (length < 1 || size < 1 || frame < 1 || frame > MAX_STRETCHED) return {};
    const i64 step = i32(frame << STRETCH_BITS) / length;
    const auto stepsacross = [step](i64 distance) { return (distance + step - 1) / step; };

    i64 start = position, count = length, first = 0;
    if (before > 0 || size < frame) {
        if (step == 0) return {};
        const i64 margin = i64(std::max(before, 0)) << STRETCH_BITS, skipped = stepsacross(margin);
        start += skipped;
        first = skipped * step - margin;
        // The truncated step can carry a trimmed picture one pixel beyond `length`.
        const i64 held = stepsacross((std::min(i64(size), 2 * MAX_STRETCHED + 1) << STRETCH_BITS) - first);
        count = size < frame ? held : std::min(count, held);
    }
    const i64 from = std::max<i64>(start, low), to = std::min<i64>(start + count, high);
    if (from >= to) return {};
    return {i32(from), i32(to - from), u32(first + (from - start) * step), u32(step)};
}

void walk::blitmasked(const rect& area, i64 x, i64 y, const placedmask& mask) const {
    mask.foreachspan(area, [&](const rect& span) { blit(span, x, y); });
}

// A source row is stretched once, however many target rows show it.
void walk::blitscaled(const stretch& across, const stretch& down) const {
    const auto sourcerow = [&](i32 y) { return (down.first + u32(y) * down.step) >> STRETCH_BITS; };
    const auto stretchrow = source.pixelsize == sizeof(u32) ? blitters().stretchwords : blitters().stretchbytes;
    rowbuffer buffer;
    for (i32 y = 0, rows = 0; y < down.count; y += rows) {
        for (rows = 1; y + rows < down.count && sourcerow(y + rows) == sourcerow(y);) rows++;
        for (i32 x = 0; x < across.count; x += PIECE) {
            const i32 count = std::min(across.count - x, PIECE);
            const u32 u = across.first + u32(x) * across.step, v = sourcerow(y) << STRETCH_BITS;
            stretchrow(source, {u, v, across.step, 0, STRETCH_BITS, count}, buffer.data());
            loop(
                {target.part(across.start + x, down.start + y, count, rows), buffer.data(), 0, source.palette, colour});
        }
    }
}

void walk::transformspan(const transformstate& map, const placedmask* mask) const {
    const coordinatewalk alongu(map.du_dx, source.width), alongv(map.dv_dx, source.height);
    const u32 du = map.du_dx, dv = map.dv_dx;
    const auto listpicks = blitters().listpicks;
    rowbuffer picks;
    for (i32 y = map.box.top; y < map.box.bottom; y++) {
        const u32 down = u32(y - map.top), u = map.u + down * map.du_dy, v = map.v + down * map.dv_dy;
        const rect row = mask ? mask->cut(map.box, y) : map.box;
        columnrun run = {0, row.right - map.left};
        alongu.keepinside(i32(u), run);
        alongv.keepinside(i32(v + u32(run.first) * dv), run);  // v wraps over the columns that u has skipped
        for (i64 x = std::max(run.first, row.left - map.left); x < run.end; x += PIECE) {
            const i32 count = i32(std::min<i64>(run.end - x, PIECE));
            listpicks(source, {u + u32(x) * du, v + u32(x) * dv, du, dv, transformstate::FRACTION_BITS, count},
                      picks.data());
            loop({target.part(i32(map.left + x), y, count, 1), source.data, 0, source.palette, colour, picks.data()});
        }
    }
}

}  // namespace velk
