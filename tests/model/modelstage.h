// Where random models are made and shown: a toolkit with textures of every sort, random input, and frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "support/fakeclient.h"
#include "support/restlesspool.h"
#include "support/seeded.h"

namespace velk {

constexpr u32 EVERY_FUNCTION = 0x5F7BF;

// All that a draw leaves behind.
struct modelframe {
    static constexpr i32 WIDTH = 80, HEIGHT = 64;
    static constexpr u32 BACKGROUND = 0x80604020;

    std::vector<u32> pixels = std::vector<u32>(std::size_t(WIDTH) * HEIGHT, BACKGROUND);
    u32 triangles = 0, models = 0;
    std::string failure;

    bool operator==(const modelframe&) const = default;
};

struct modelstage {
    modelstage();

    // Calls `action` with a fresh frame as the target.
    modelframe render(const std::function<void()>& action);

    testtoolkit tk;
    link<restlesspool> restless;  // if there is one, it moves its blocks in every texture callback
    memorypool roomy{tk, 1 << 20};
    rendercontext rc{tk, 800, 100}, cramped{tk, 20, 12};  // many models are too large for the second
    ownedmatrix camera;
    rect clip = {0, 0, modelframe::WIDTH, modelframe::HEIGHT};
};

// The arrays that it hands out live as long as it does.
class modelmaker : public seeded {
public:
    static constexpr i32 LABELS = 4;
    // A model reaches this many units from its axis, and stands twice as tall.
    static constexpr i32 REACH = 6;

    explicit modelmaker(u32 seed) : seeded((seed + 1) * u64(0x9E3779B9)), seed(seed) {}

    // A `complete` one has every function and every optional array.
    modelarrays anymodel(bool complete = false);
    particlearrays particles(const vec3f& around);
    u16 texture();
    u16 colour();
    vec3f point(float reach) { return {real(-reach, reach), real(-reach, reach), real(-reach, reach)}; }

    template <class T, class Pick>
    std::span<const T> array(i32 count, Pick pick) {
        const auto values = std::make_shared<std::vector<T>>(count + 1);  // so that an empty one has an address
        for (i32 i = 0; i < count; i++) (*values)[i] = T(pick());
        kept.push_back(values);
        return std::span<const T>(*values).first(count);
    }
    template <class T>
    std::span<const T> numbers(i32 count, i32 low, i32 high) {
        return array<T>(count, [&] { return between(low, high); });
    }

    // Of length. With the largest, a model is deeper than there are buckets.
    const i32 unit = oneof({16, 16, 16, 4, 128});

private:
    void shape(modelarrays& m, bool complete);
    void paint(modelarrays& m);
    texturespaces spaces(i32 vertices);
    std::span<const i32> billboards(i32 faces, i32 count, bool valid);

    u32 seed;
    std::vector<std::shared_ptr<void>> kept;
};

}  // namespace velk
