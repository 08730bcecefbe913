/*
 * Packs a tiledraft into the pool arrays of a complexground. The draft's vertices are merged by
 * addvertex; the constructor then sorts the faces by kind, counts them, and allocates the optional
 * arrays only where the draft calls for them. The fill goes through foreachface, so the values
 * land where a later walk with the same cursor looks for them.
 */
#include "ground/tile.h"

#include <algorithm>

namespace velk {

std::size_t tiledraft::addvertex(const vec3f& position, u16 depth) {
    // The tile corners are passed over, so a caller must handle a point at one itself. On a match
    // the first vertex keeps its height and depth.
    for (std::size_t i = TILE_CORNERS; i < positions.size(); i++) {
        if (positions[i].x == position.x && positions[i].z == position.z) return i;
    }
    positions.push_back({position, 1});
    depths.push_back(depth);
    return positions.size() - 1;
}

complexground::complexground(memorymanager& pool, tiledraft draft) : flags(draft.flags) {
    // Face n of the draft must become face n of the tile, because the fill below reads the draft
    // by face.index. The sort is stable, so faces of one kind keep their order.
    std::ranges::stable_sort(draft.faces, {}, &draftface::kind);
    i32 textures = 0, params = 0, textured = 0;
    for (const draftface& face : draft.faces) {
        facecounts[face.kind]++;
        textures += FACE_TEXTURES[face.kind];
        params += FACE_TEXPARAMS[face.kind];
        textured += face.kind < TILEFACE_PLAIN;
    }

    positions = pool.copy<vec4f>(draft.positions);
    if (draft.hasdepths) depths = pool.copy<u16>(draft.depths);
    if (draft.colourcount > 0) colours = pool.allocate<u32>(draft.colourcount);
    if (draft.mapcolourcount > 0) mapcolours = pool.allocate<u32>(draft.mapcolourcount);
    if (textures > 0) textureids = pool.allocate<u16>(textures);
    if (params > 0) texparams = pool.allocate<texparam>(params);
    if (textured > 0) facetex = pool.allocate<facecoordinates>(textured);
    facevertices = pool.allocate<std::array<u8, 3>>(draft.faces.size());

    foreachface(TILEFACE_KINDS, [&](const facecursor& face) {
        for (i32 k = 0; k < 3; k++) {
            const draftcorner& from = draft.faces[face.index].corners[k];
            facevertices[face.index][k] = from.vertex;
            if (colours) colours[3 * face.index + k] = from.colour;
            if (mapcolours) mapcolours[3 * face.index + k] = from.mapcolour;
            if (k < FACE_TEXTURES[face.kind]) textureids[face.texture + k] = from.texture;
            if (k < FACE_TEXPARAMS[face.kind]) texparams[face.params + k] = from.params;
            if (face.kind < TILEFACE_PLAIN) {
                facetex[face.index].u[k] = from.u;
                facetex[face.index].v[k] = from.v;
            }
        }
    });
}

}  // namespace velk
