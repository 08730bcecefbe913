// Rectangles, and views of two-dimensional arrays.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

#include "util/exceptions.h"
#include "util/types.h"

namespace velk {

// Left and top are inside, right and bottom outside.
struct rect {
    i32 left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    i32 width() const { return right - left; }
    i32 height() const { return bottom - top; }
    bool holdscolumn(i64 x) const { return x >= left && x < right; }
    bool holdsrow(i64 y) const { return y >= top && y < bottom; }
    bool operator==(const rect&) const = default;

    // The part of any rectangle that lies inside this one; all zero when there is none.
    rect cut(i64 x, i64 y, i64 w, i64 h) const {
        const i64 x0 = std::max<i64>(x, left), x1 = std::min<i64>(x + w, right);
        const i64 y0 = std::max<i64>(y, top), y1 = std::min<i64>(y + h, bottom);
        return x0 < x1 && y0 < y1 ? rect{i32(x0), i32(y0), i32(x1), i32(y1)} : rect{};
    }
};

template <class T>
struct grid {
    T* data = nullptr;
    i32 width = 0, height = 0;
    i32 pitch = 0;  // elements from one row to the next

    T* row(i32 y) const { return data + std::ptrdiff_t(y) * pitch; }
    rect bounds() const { return {0, 0, width, height}; }
    grid part(i32 x, i32 y, i32 w, i32 h) const { return {row(y) + x, w, h, pitch}; }
    grid part(const rect& r) const { return r.empty() ? grid{} : part(r.left, r.top, r.width(), r.height()); }
    operator grid<const T>() const { return {data, width, height, pitch}; }
};

using surface = grid<u32>;

// A caller's array seen as rows `scanline` apart from `offset` on; refuses one that does not hold them all.
template <class T>
grid<T> gridof(std::span<T> array, i32 offset, i32 scanline, i32 width, i32 height, const char* name) {
    if (width <= 0 || height <= 0) return {};
    if (!given(array)) thrownull();
    const i64 lastrow = offset + i64(height - 1) * scanline;
    if (std::min<i64>(offset, lastrow) < 0) throwargument("offset", "out of range");
    requirelength(array, std::max<i64>(offset, lastrow) + width, name);
    return {array.data() + offset, width, height, scanline};
}

// Lays `from` over `to` with its first element at (x, y) and calls `f` with the two parts that meet, if any do.
template <class To, class From, class F>
void overlay(const grid<To>& to, const grid<From>& from, i64 x, i64 y, F f) {
    const rect both = to.bounds().cut(x, y, from.width, from.height);
    if (!both.empty()) f(to.part(both), from.part(i32(both.left - x), i32(both.top - y), both.width(), both.height()));
}

// Copies `from` to (x, y) of `to`, as far as it fits. The two may be parts of one image.
template <class T, class From>
void paste(const grid<T>& to, const grid<From>& from, i64 x, i64 y) {
    overlay(to, from, x, y, [](const grid<T>& target, const grid<const T>& source) {
        const bool upward = std::less<const T*>()(source.data, target.data);
        for (i32 i = 0; i < target.height; i++) {
            const i32 row = upward ? target.height - 1 - i : i;
            std::memmove(target.row(row), source.row(row), target.width * sizeof(T));
        }
    });
}

}  // namespace velk
