// Terrain written the slow and obvious way, for the real one to be compared with. It takes good input only, and
// shares with the real one only the projection, the texture cache, the palette and the triangle routines.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "raster/rasterstate.h"
#include "toolkit/toolkit.h"

namespace velk::plain {

// An empty array is one that is not given.
struct tileinput {
    std::vector<i32> x, lift, z, depth, colour, mapcolour, texture, scale;
    u32 depthcolour = 0, depthscale = 0;
    bool castshadow = false;
};

// In the order of drawing.
enum facekind { BLEND3_SCALED, BLEND3, SCALED, CLAMP, UNTEXTURED, MAPONLY };

struct corner {
    std::size_t vertex = 0;
    u32 colour = 0, mapcolour = 0;
    float u = 0, v = 0;
};

struct layer {
    u16 id = 0;
    texturewords scale, offset;
};

struct face {
    facekind kind = MAPONLY;
    std::array<corner, 3> corners = {};
    std::array<layer, 3> layers = {};
    i32 side = 1;
};

struct mesh {
    std::vector<vec4f> points;
    std::vector<u16> depths;
    std::vector<face> faces;

    // The inner vertex at that x and z, which is added if there is none yet.
    std::size_t innervertex(const vec3f& at, i32 depth);
};

struct tilelight {
    std::size_t light;
    i32 side;
    std::array<i32, 4> corners;  // (x, z), (x, z + 1), (x + 1, z + 1), (x + 1, z)
};

struct tile {
    i32 x = 0, z = 0;
    mesh built, drawn;  // the latter without the faces that only the map shows, and perhaps cut
    bool hasdepths = false, hascolours = false, hasshadow = false, iscut = false;
    std::vector<tilelight> lights;
    std::vector<u8> intensities;
};

class ground {
public:
    ground(toolkit& tk, i32 width, std::vector<i32> heights, const std::vector<i32>& shading, i32 shift, u32 flags);

    void raiseshade(i32 x, i32 z, i32 to);
    void buildtile(i32 x, i32 z, const tileinput& in);

    void addlight(i32 key, i32 x, i32 y, i32 z, i32 radius, u32 colour, const std::vector<i32>& sides);
    void setlightintensities(const std::vector<float>& values);
    void removelight(i32 key);

    // A tile's cells, row by row; none when it casts no shadow.
    std::vector<u8> makeshadow(i32 x, i32 z) const;
    void changeshadow(i32 x, i32 y, i32 z, const std::vector<u8>& cells, i32 originx, i32 originz, i32 sign);

    void drawtile(i32 x, i32 z);
    void drawmap(i32 left, i32 top, i32 scale, i32 x0, i32 z0, const std::vector<std::vector<u8>>& shown) const;

private:
    using place = std::pair<i32, i32>;

    struct light {
        i32 key;
        u32 colour;
        i32 intensity = 0;
        bool active = true;
    };

    i32 vertex(i32 x, i32 z) const { return x * (width + 1) + z; }
    i32 cellspertile() const { return size >> tk.shadowshift; }
    vec3f onground(float x, float z, i32 lift) const;
    vec3f local(const tile& t, const vec3f& point) const;
    texturedesc descof(i32 id) const;
    bool translucent(const texturedesc& desc) const;

    facekind kindof(const tileinput& in, std::size_t first) const;
    std::pair<vec3f, i32> normalandshade(const tile& t, i32 dx, i32 dz) const;
    u32 sunlit(const vec3f& normal, u32 rgb) const;
    corner buildcorner(tile& t, const tileinput& in, std::size_t i, bool textured) const;
    layer buildlayer(const tile& t, i32 id, i32 scale) const;

    corner cutedge(tile& t, const corner& from, const corner& to, bool anti) const;
    std::vector<face> cutface(tile& t, const face& whole, bool anti) const;
    void halve(tile& t, bool anti);
    void lighttile(tile& t, const vec3f& from, i32 reach, i32 side);

    void updateintensities(tile& t);
    u32 pointlit(const tile& t, const face& f, const corner& c) const;
    void drawface(const tile& t, const face& f, const std::vector<projectedvertex>& points) const;

    toolkit& tk;
    i32 width, shift, size;
    u32 flags;
    std::vector<i32> heights, shades;
    std::vector<vec3f> normals;
    std::map<place, tile> tiles;
    std::vector<light> lights;
    std::vector<u8> cover;  // row by row, with a border of one cell
    std::vector<bool> dirty;
};

}  // namespace velk::plain
