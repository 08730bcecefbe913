// A shape of one span in each row, which limits masked draws.
#pragma once

#include <algorithm>
#include <span>

#include "util/grid.h"
#include "util/memorymanager/memorymanager.h"

namespace velk {

// A mask laid on the target with its first row at y. Good until the next allocation.
struct placedmask {
    std::span<const i32> starts, widths;  // equally long
    i64 x, y;

    // What the mask leaves of one row of an area.
    rect cut(const rect& area, i32 row) const {
        const i64 i = row - y;
        if (i < 0 || i >= i64(starts.size())) return {};
        return area.cut(x + starts[std::size_t(i)], row, widths[std::size_t(i)], 1);
    }

    // Calls `visit` with every piece, one row high, that the mask leaves of an area.
    template <class Visit>
    void foreachspan(const rect& area, Visit visit) const {
        const rect rows = area.cut(area.left, y, INT32_MAX, i64(starts.size()));
        for (i32 row = rows.top; row < rows.bottom; row++) {
            if (const rect span = cut(rows, row); !span.empty()) visit(span);
        }
    }
};

class spanmask {
public:
    // It has as many rows as the shorter array.
    spanmask(memorymanager& pool, std::span<const i32> starts, std::span<const i32> widths)
        : starts(pool.copy(starts)), widths(pool.copy(widths)) {}

    placedmask at(i64 x, i64 y) const {
        if (starts.isorphan()) thrownull();
        const u32 rows = std::min(starts.length(), widths.length());
        return {starts.items().first(rows), widths.items().first(rows), x, y};
    }

private:
    allocatedarray<i32> starts, widths;
};

}  // namespace velk
