#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "util/memorymanager/memorymanager.h"

namespace velk {

// The colours of index bytes. An index beyond the caller's palette gives 0, yet the loops need no test for it.
class indexpalette {
public:
    indexpalette() = default;
    indexpalette(memorymanager& pool, std::span<const u32> colours) : words(pool.copy(colours)) { cover(0); }

    // Makes sure that these indices can be looked up.
    void cover(std::span<const u8> indices) {
        if (!indices.empty()) cover(*std::ranges::max_element(indices));
    }

    const u32* data() const { return padded.empty() ? words.data() : padded.data(); }

private:
    void cover(u8 index) {
        if (index < words.length() || !padded.empty()) return;
        padded.assign(words.begin(), words.end());
        padded.resize(256);
    }

    allocatedarray<u32> words;
    std::vector<u32> padded;
};

}  // namespace velk
