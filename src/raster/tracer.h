// The first of a textured triangle's two passes. It walks the rows and notes, for each vector of pixels, where it lies
// and what the planes give there; the second pass then shades a queue of such vectors in one loop that knows no rows.
// Apart, neither pass waits for the other: texels are fetched long after the divisions that found them.
#pragma once

#include <span>

#include "raster/blendweights.h"
#include "raster/colourplane.h"
#include "raster/textureplanes.h"

namespace velk::VELK_ISA {

// In vectors. The queue is on the stack, of which a JVM promises native code little.
constexpr i32 QUEUE_CAPACITY = 32;

struct noweights {
    struct values {};

    void beginspan(const rowspan& /*span*/) {}
    void nextrow() {}
    static values next() { return {}; }
};

template <class Weights>
struct tracedvector {
    channels colour;
    u16v uv;
    [[no_unique_address]] typename Weights::values weights;
    u32* pixels;
    i32 count;  // to the end of the row
};

template <class Weights>
using queueshader = void (*)(const rasterstate& rs, std::span<const tracedvector<Weights>> queue);

template <colourrule RULE, class Weights>
class span_traced {
public:
    using traced = tracedvector<Weights>;
    static constexpr i32 PER_BLOCK = textureplanes::BLOCK / LANES;

    span_traced(const rasterstate& rs, const outline& shape, const Weights& weights, queueshader<Weights> shade,
                traced* queue)
        : rs(rs), colours(rs, shape), planes(rs, shape), weights(weights), shade(shade), queue(queue), end(queue) {}

    void fill(const rowspan& span) {
        channels colour = colours.at(span.column);
        textureplanes::cursor coordinates = planes.at(span.column);
        weights.beginspan(span);
        i32 x = 0;
        do {
            if (end > queue + QUEUE_CAPACITY - PER_BLOCK) [[unlikely]]
                flush();
            for (const u16v uv : coordinates.nextblock()) {
                *end++ = {colour, uv, weights.next(), span.pixels + x, span.count - x};
                colour = colours.following(colour);
                x += LANES;
            }
        } while (x < span.count);
        // The last block may have reached a vector or more beyond the row.
        end -= u32(x - span.count) / LANES;
        end[-1].colour = colours.atrowend(end[-1].colour, part(end[-1].count));
    }

    void nextrow() {
        colours.nextrow();
        planes.nextrow();
        weights.nextrow();
    }

    void flush() { shade(rs, {queue, std::exchange(end, queue)}); }

private:
    const rasterstate& rs;
    colourplane<RULE> colours;
    textureplanes planes;
    Weights weights;
    const queueshader<Weights> shade;
    traced* const queue;
    traced* end;
};

template <colourrule RULE, class Weights>
void tracerows(const rasterstate& rs, const outline& shape, const Weights& weights, queueshader<Weights> shade) {
    using tracer = span_traced<RULE, Weights>;
    typename tracer::traced queue[QUEUE_CAPACITY];
    tracer rows(rs, shape, weights, shade, queue);
    shape.fillrows(rows);
    rows.flush();
}

}  // namespace velk::VELK_ISA
