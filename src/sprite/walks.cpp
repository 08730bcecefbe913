#include "sprite/walks.h"

#include <array>

namespace velk {
namespace {

constexpr int STRETCH_BITS = 16;
constexpr i64 MAX_STRETCHED = 32767;

// Samples of one row, a piece at a time, on their way to a blitter.
class rowbuffer {
public:
    static constexpr i32 CAPACITY = 1024;

    void sample(const picture& from, samplerun run) {
        if (from.pixelsize == sizeof(u32)) return blitters().samplewords(from, run, words.data());
        const grid<const std::byte> bytes = {from.data, from.width, from.height, from.pitch};
        auto* const out = reinterpret_cast<std::byte*>(words.data());
        for (i32 i = 0; i < run.count; i++, run.u += run.du, run.v += run.dv) {
            out[i] = bytes.row(i32(run.v >> run.fractionbits))[run.u >> run.fractionbits];
        }
    }

    // Puts the samples on every row of the area.
    void blit(const walk& by, const surface& area) const {
        by.loop({area, words.data(), 0, by.source.palette, by.colour});
    }

private:
    alignas(32) std::array<u32, CAPACITY> words;
};

// Narrows the columns of a row to those at which a coordinate, `start` at column `origin`, lies inside the picture.
void keepinside(rect& row, i64 origin, i64 start, i64 step, i32 size) {
    const i64 last = std::min<i64>(i64(size) << transformstate::FRACTION_BITS, INT32_MAX) - 1;
    if (step < 0) {
        start = last - start;
        step = -step;
    }
    if (start > last || (start < 0 && step == 0)) {
        row = {};
    } else if (step > 0) {
        const i64 first = start < 0 ? u32(-start - 1) / u32(step) + 1 : 0;
        row = row.cut(origin + first, row.top, i64(u32(last - start) / u32(step)) + 1 - first, 1);
    }
}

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
    rowbuffer buffer;
    for (i32 y = 0, rows = 0; y < down.count; y += rows) {
        for (rows = 1; y + rows < down.count && sourcerow(y + rows) == sourcerow(y);) rows++;
        for (i32 x = 0; x < across.count; x += rowbuffer::CAPACITY) {
            const i32 count = std::min(across.count - x, rowbuffer::CAPACITY);
            buffer.sample(source, {across.first + u32(x) * across.step, sourcerow(y) << STRETCH_BITS, across.step, 0,
                                   STRETCH_BITS, count});
            buffer.blit(*this, target.part(across.start + x, down.start + y, count, rows));
        }
    }
}

void walk::transformspan(const transformstate& map, const placedmask* mask) const {
    rowbuffer buffer;
    for (i32 y = map.box.top; y < map.box.bottom; y++) {
        const u32 down = u32(y - map.top), u = map.u + down * map.du_dy, v = map.v + down * map.dv_dy;
        rect row = mask ? mask->cut(map.box, y) : rect{map.box.left, y, map.box.right, y + 1};
        keepinside(row, map.left, i32(u), map.du_dx, source.width);
        keepinside(row, map.left, i32(v), map.dv_dx, source.height);
        for (i32 x = row.left; x < row.right; x += rowbuffer::CAPACITY) {
            const u32 along = u32(x - map.left), du = map.du_dx, dv = map.dv_dx;
            const i32 count = std::min(row.right - x, rowbuffer::CAPACITY);
            buffer.sample(source, {u + along * du, v + along * dv, du, dv, transformstate::FRACTION_BITS, count});
            buffer.blit(*this, target.part(x, y, count, 1));
        }
    }
}

}  // namespace velk
