// Texture coordinates worked out by hand, for frames simple enough to follow the arithmetic one step at a time.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "support/fakeclient.h"

namespace velk {
namespace {

// Half the width of the face, a power of two so that scaling by it is exact.
constexpr i32 HALF = 1024;
// Coordinates of a face with an alpha are stored in 1/65536 of the texture.
constexpr float WRAPPED_UNIT = 65536;

// A cylinder whose axis (p0, 0, p2) lies level: its cosine is 0 and its sine 1, so that v is the distance along the
// axis from the centre of the face, plus a half. A scale of 64 makes one unit of v one unit of length.
TEST(mapping, alevelcylindermeasuresvalongitsaxis) {
    struct direction {
        i16 p0, p2;
    };
    const direction directions[] = {
        {-30293, -16679},  // a root taken in double precision, then rounded, differs in its last bit
        {-25345, -591},
        {30015, 28105},    // here, so do squares rounded one by one before they are summed
        {-32768, -32768},  // the sum of the squares, 2^31, does not fit in 32 signed bits
    };
    const std::array<i32, 3> x = {-HALF, HALF, 0}, y = {0, 0, 0}, z = {0, 0, 2 * HALF};
    const std::array<u16, 1> a = {0}, b = {1}, c = {2}, colours = {0}, textures = {3};
    const std::array<u8, 1> alphas = {1}, facespaces = {0};
    const std::array<i8, 1> cylindrical = {SPACE_CYLINDRICAL}, none = {0};
    const std::array<i32, 1> noscale = {0}, lengthwise = {64}, once = {1024}, nooffset = {0};
    std::array<i16, 1> across = {}, level = {}, along = {};
    modelarrays arrays;
    arrays.vertexcount = arrays.boundscount = 3, arrays.x = x, arrays.y = y, arrays.z = z;
    arrays.facecount = 1, arrays.a = a, arrays.b = b, arrays.c = c, arrays.colours = colours;
    arrays.textureids = textures, arrays.alphas = alphas, arrays.facespaces = facespaces;
    arrays.spaces = {1,    cylindrical, across, level,    along,    noscale, lengthwise,
                     once, none,        none,   nooffset, nooffset, nooffset};
    testtoolkit tk;
    memorypool pool(tk, 4096);

    for (const auto [p0, p2] : directions) {
        SCOPED_TRACE(testing::Message() << "direction " << p0 << ", 0, " << p2);
        across = {p0}, along = {p2};
        const model made(tk, pool, arrays);

        // The squares are integers and so is their sum; only the sum is rounded to single precision, and its root is
        // taken there.
        const float h = std::sqrt(float(i64(p0) * p0 + i64(p2) * p2));
        const float kx = float(-p2) / h, kz = float(p0) / h;
        // From the centre of the box around the face, (0, 0, HALF).
        const std::array<std::array<float, 2>, 3> offsets = {{{-HALF, -HALF}, {HALF, -HALF}, {0, HALF}}};
        const std::array<const allocatedarray<texcoord>*, 3> stored = {&made.texcoorda, &made.texcoordb,
                                                                       &made.texcoordc};
        for (int k = 0; k < 3; k++) {
            const auto [dx, dz] = offsets[k];
            EXPECT_EQ((*stored[k])[0].v, WRAPPED_UNIT * (kz * dx + -kx * dz + 0.5F)) << "corner " << k;
        }
    }
}

}  // namespace
}  // namespace velk
