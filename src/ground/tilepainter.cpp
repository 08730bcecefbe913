// A tile in 3D: all vertices are projected in one batch, and the faces drawn in their stored order. A tile that
// reaches before the near plane is left out rather than clipped.
#include <algorithm>

#include "ground/ground.h"
#include "raster/faces.h"
#include "raster/triangles.h"

namespace velk {
namespace {

constexpr u8 WATER_ALPHA = 100;

}  // namespace

// Draws one tile, passing each face to the rasterizer through rs. Projection comes first and may
// reject the tile; then each face is culled, given its textures and colours, lit and fogged. With
// height fog, drawfacesimple takes a shorter path without point lights, shadow map or water alpha.
class tilepainter {
public:
    tilepainter(rendercontext& rc, ground& land, complexground& tile, i32 x, i32 z)
        : tk(*rc.toolkit),
          owner(*land.toolkit),
          rc(rc),
          rs(rc.rasterstate),
          land(land),
          tile(tile),
          x(x),
          z(z),
          heightfog(tk.heightfog) {}

    void draw() {
        if (!project()) return;
        // Left until project has accepted the tile, but done before the faces, as publishmap hands
        // this map to the rasterizer.
        if (land.shadowmap) land.shadowmap->updateintensitymap(*land.manager, tile, x, z);
        const auto clipwidth = float(drawtarget.width());
        tile.foreachface(TILEFACE_MAPONLY, [&](const facecursor& face) {
            const auto [a, b, c] = tile.facevertices[face.index];
            const projectedface shape = {rc.points[a], rc.points[b], rc.points[c]};
            // Comes before the textures, so that the client is not asked for those of a face that
            // cannot be seen.
            if (shape.offscreen(clipwidth) || shape.facesaway()) return;
            const facetextures textures = fetchtextures(face);
            // Set only now, since fetching a texture may run the client, which may use the
            // rasterizer.
            shape.setvertices(rs);
            // A copy, as point lights and fog change the colours in rs while the stored ones must
            // stay as they were built.
            std::copy_n(&tile.colours[3 * face.index], 3, rs.colour.begin());
            if (heightfog) return drawfacesimple(face, textures);
            drawface(face, shape, textures);
        });
    }

private:
    struct facetextures {
        bool all;  // a face that lacks one of its textures is drawn without any
        bool water;
    };

    // False when the tile is not to be drawn.
    bool project() {
        rc.requirepoints(tile.positions.length());
        const projection view = tk.clipprojection();
        const std::span points = rc.points.items().first(tile.positions.length());
        if (heightfog && tile.depths) {
            // Transforming and projecting are separate steps here, because the depths have to be
            // applied in camera space, before the points go to the screen.
            if (transformpoints(*tk.camera, tile.positions.items(), points.data(), view.near)) return false;
            raisedistantdepths(points);
            projectpoints(points, view);
        } else if (transformproject(*tk.camera, tile.positions.items(), points.data(), view)) {
            return false;
        }
        const auto beyondfog = [this](const projectedvertex& p) { return p.camera.z > tk.far + FOG_DEPTH; };
        return !heightfog || !std::ranges::all_of(points.first(TILE_CORNERS), beyondfog);
    }

    // In the fog band a vertex rises by more and more of its depth.
    void raisedistantdepths(std::span<projectedvertex> points) const {
        for (std::size_t i = 0; i < points.size(); i++) {
            const float intofog = points[i].camera.z - (tk.far - tk.fogrange);
            // A vertex with depth 100 rises by 50 at half of FOG_DEPTH into the band, and by 100
            // from FOG_DEPTH on.
            if (intofog > 0)
                points[i].camera.y -= float(tile.depths[i]) * std::min(intofog, FOG_DEPTH) * (1 / FOG_DEPTH);
        }
    }

    // The client may be asked for a texture, and may use the rasterizer and move blocks before it answers.
    facetextures fetchtextures(const facecursor& face) const {
        const i32 count = FACE_TEXTURES[face.kind];
        std::array<const textureentry*, 3> entries = {};
        for (i32 i = 0; i < count; i++) entries[i] = owner.texture(tile.textureids[face.texture + i]);
        // A face of a kind without textures must leave here too, as entries[0] is followed below.
        if (count == 0 || std::count(entries.begin(), entries.begin() + count, nullptr) > 0) return {};
        // A second loop, because a later lookup could run the client and undo what was already put
        // in rs.
        for (i32 i = 0; i < count; i++) rs.texture[i] = entries[i]->texels;
        return {true, (land.flags & GROUND_TRANSLUCENT) && entries[0]->desc.iswater()};
    }

    void drawface(const facecursor& face, const projectedface& shape, facetextures textures) {
        // Lights come before fog, so that fog covers their light as well.
        if (tile.lights) addpointlights(face);
        bool fogged = false;
        if (tk.infog(std::max({shape.a.camera.z, shape.b.camera.z, shape.c.camera.z}))) {
            const facefog fog = facefog::bydepth(shape, tk.far);
            if (fog.everywhere(FOG_FULL)) return drawfogonly();
            fogged = !fog.everywhere(FOG_NONE);
            if (fogged) addfog(fog, textures.all);
        }
        if (!textures.all) return drawtriangle(&tri::tri_gouraud, rs);
        if (textures.water) rs.setconstantalpha(WATER_ALPHA);
        drawtextured(face, publishmap(), textures.water, fogged);
    }

    // Height fog was baked into the colours' alpha when the tile was built.
    void drawfacesimple(const facecursor& face, facetextures textures) {
        // The builder halves the share that it stores in alpha, so the limit is halved too.
        if (alphaof(std::ranges::max(rs.colour)) <= FOG_FULL / 2) return drawfogonly();
        if (!textures.all) return drawtriangle(&tri::tri_gouraud, rs);
        drawtextured(face, false, false, true);
    }

    void drawfogonly() {
        rs.colour[0] = tk.fogcolour;
        drawtriangle(&tri::tri_flat, rs);
    }

    void addfog(const facefog& fog, bool textured) {
        // A textured face is not yet mixed with its texels, so its clear shares go along to the
        // rasterizer. A plain one can be mixed with fog here, by the share that fog takes: none
        // where clear is FOG_NONE.
        if (textured) return rs.setvertexcolours(rs.colour, fog.clear);
        for (int k = 0; k < 3; k++) rs.colour[k] = blendcolour(rs.colour[k], tk.fogcolour, u8(FOG_NONE - fog.clear[k]));
    }

    void drawtextured(const facecursor& face, bool map, bool alpha, bool fog) {
        rs.setfogcolour(tk.fogcolour);
        rs.u = tile.facetex[face.index].u;
        rs.v = tile.facetex[face.index].v;
        for (i32 i = 0; i < FACE_TEXPARAMS[face.kind]; i++) {
            const texparam params = tile.texparams[face.params + i];
            rs.texscale[i] = {params.scale, params.scale};
            rs.texoffset[i] = {params.uoffset, params.voffset};
        }
        switch (face.kind) {
            case TILEFACE_BLEND3_SCALED: return dispatch_blend3_scaled(rs, map, fog);
            case TILEFACE_BLEND3: return dispatch_blend3(rs, map, fog);
            case TILEFACE_SCALED: return dispatch_scaled(rs, map, alpha, fog);
            default: return dispatch_clamp(rs, map, alpha, fog);
        }
    }

    // The lookup follows the toolkit's present cell size, but is never finer than the map was made.
    bool publishmap() {
        if (!tile.intensitymap) return false;
        rs.map = &tile.intensitymap[tile.mapcolumn];
        // With a ground shift of 9 and a shadowshift of 5 the difference is 4; a map made with
        // cellshift 3 holds it to 3.
        rs.mapshift =
            u8(shadowmap::MAX_CELLSHIFT - std::min(land.shift - owner.shadowshift, land.shadowmap->cellshift));
        return true;
    }

    void addpointlights(const facecursor& face) {
        const u8 side = tile.facesides ? tile.facesides[face.index] : u8(SIDE_WHOLE);
        for (int k = 0; k < 3; k++)
            rs.colour[k] = pointlit(rs.colour[k], tile.positions[tile.facevertices[face.index][k]], side);
    }

    u32 pointlit(u32 unlit, const vec3f& position, u8 side) const {
        const auto dx = i16(wrapsub(truncated(position.x), x << land.shift)),
                   dz = i16(wrapsub(truncated(position.z), z << land.shift));
        const auto between = [this](u16 from, u16 to, i16 offset) {
            // A fall works as well: from 256 to 0 at offset 128 with shift 9 gives 256 + (-32768
            // >> 9) = 192.
            return u16(from + (wrapmul(to - from, offset) >> land.shift));
        };
        u32 lit = unlit;
        for (const tilelights::entry& entry : tile.lights[tile.lightindex].inuse()) {
            // A light on half of the tile reaches only the faces marked with that half. A face
            // marked SIDE_WHOLE gets nothing from it, which is why the tile has to be cut along
            // the diagonal.
            if (entry.side != SIDE_WHOLE && entry.side != side) continue;
            const pointlight& light = land.lights[entry.light];
            // These run round the tile by way of (x, z + 1), unlike the corner vertices, so c0 and
            // c3 are the pair at the low z edge.
            const auto [c0, c1, c2, c3] = entry.corners;
            const u32 weight = u16(u32(between(between(c0, c3, dx), between(c1, c2, dx), dz)) * light.intensity >> 8);
            // Each light adds a share of the unlit colour, not of the sum, so the order of the
            // lights does not matter. With own 128, lamp 255 and weight 256 it adds 8355840 >> 16
            // = 127, and 128 becomes 255.
            lit = perchannel(
                [weight](u32 sum, u32 own, u32 lamp) { return std::min(sum + (lamp * weight * own >> 16), 255U); }, lit,
                unlit, light.colour);
        }
        return perchannel(clampchannel, lit);
    }

    const toolkit& tk;     // whose view it is
    const toolkit& owner;  // whose textures and shadow cells they are
    rendercontext& rc;
    rasterstate& rs;
    ground& land;
    complexground& tile;
    const i32 x, z;
    const bool heightfog;
};

void ground::drawtile(rendercontext& rc, i32 x, i32 z) {
    complexground* const found = tile(x, z);
    if (found && !(found->flags & TILE_NODRAW)) tilepainter(rc, *this, *found, x, z).draw();
}

}  // namespace velk
