// The function mask, and the models that are made from other models: copies and merges.
#include "model/model.h"

namespace velk {
namespace {

// Room that a block of face types is given, on request, for the copies of larger models that will reuse it.
constexpr i32 SPARE_FACETYPES = 100;

// Of the faces of a part that has no priority at all, in a merge that has.
constexpr u8 MERGED_PRIORITY = 10;

void requiresubset(u32 mask, u32 of) {
    if (mask & ~of) throw IllegalArgumentException("Can't re-enable previously disabled functions");
}

// A copy on its way. It starts by sharing everything, and becomes the target only when it is complete.
class meshcopy : public mesh {
public:
    meshcopy(const mesh& source, mesh& cache) : mesh(source), cache(cache) {}

    using counter = i32 (*)(const mesh&);

    // Room for `count(mesh)` elements of one array: the cache's, or else new room that the cache gets too. A cache may
    // be a model that is drawn itself, and so takes nothing that is too short for it, or not yet filled.
    template <class T, class Fill>
    void take(allocatedarray<T> mesh::*array, counter count, Fill fill, i32 spare = 0) {
        const i32 needed = count(*this);
        const allocatedarray<T>& cached = cache.*array;
        const bool fits = cached && !cached.isorphan() && cached.length() >= u32(needed);
        allocatedarray<T> room = fits ? cached : manager->allocate<T>(needed + spare);
        fill(room, needed);
        if (!fits) std::fill(room.begin() + needed, room.end(), T{});
        if (needed >= count(cache)) cache.*array = room;
        this->*array = room;
    }

    // Stops sharing an array, if there is one.
    template <class T>
    void own(allocatedarray<T> mesh::*array, counter count, i32 spare = 0) {
        const auto copyin = [&](allocatedarray<T>& room, i32 needed) { room.copyfrom(this->*array, needed); };
        if (this->*array) take(array, count, copyin, spare);
    }

private:
    mesh& cache;
};

i32 pervertex(const mesh& m) { return m.vertexcount; }
i32 permeshvertex(const mesh& m) { return m.boundscount; }
i32 perface(const mesh& m) { return m.facecount; }
i32 pertexturedface(const mesh& m) { return m.texturedfacecount; }
i32 perbillboard(const mesh& m) { return m.billboardcount(); }

// What a merge needs room for.
struct mergeplan {
    i64 vertices = 0, meshvertices = 0, faces = 0, texturedfaces = 0, billboards = 0;
    bool priorities = false, alphas = false, types = false;
    u8 defaultpriority = PRIORITY_NONE;

    void add(const mesh& part) {
        vertices += part.vertexcount;
        meshvertices += part.boundscount;
        faces += part.facecount;
        texturedfaces += part.texturedfacecount;
        billboards += part.billboardcount();
        if (!part.facepriorities && defaultpriority == PRIORITY_NONE) defaultpriority = part.defaultpriority;
        priorities |= part.facepriorities || part.defaultpriority != defaultpriority;
        alphas |= bool(part.facealphas);
        types |= bool(part.facetypes);
    }
};

// Lays the parts one behind the other, but all textured faces before the rest. Extra points are never drawn, and are
// only counted.
class merger {
public:
    merger(mesh& whole, memorymanager& pool, const mergeplan& plan)
        : whole(whole), untextured(i32(plan.texturedfaces)) {
        whole.manager = pool;
        whole.vertexcount = i32(plan.vertices);
        whole.facecount = i32(plan.faces);
        whole.texturedfacecount = i32(plan.texturedfaces);
        const auto allocate = [&]<class... T>(i64 count, allocatedarray<T>&... arrays) {
            if (count > 0) ((arrays = pool.allocate<T>(count)), ...);
        };
        allocate(plan.meshvertices, whole.positions);
        allocate(plan.faces, whole.facea, whole.faceb, whole.facec, whole.litcolours);
        if (plan.priorities) allocate(plan.faces, whole.facepriorities);
        if (plan.alphas) allocate(plan.faces, whole.facealphas);
        if (plan.types) allocate(plan.faces, whole.facetypes);
        allocate(plan.texturedfaces, whole.textureids, whole.texcoorda, whole.texcoordb, whole.texcoordc);
        allocate(plan.billboards, whole.billboards, whole.billboardparams);
    }

    void append(const mesh& part) {
        const auto slot = [&](i32 face) {
            return face < part.texturedfacecount ? textured + face : untextured + face - part.texturedfacecount;
        };
        for (i32 i = 0; i < part.billboardcount(); i++, billboards++) {
            whole.billboards[billboards] = part.billboards[i];
            whole.billboards[billboards].face = u16(slot(part.billboards[i].face));
            whole.billboardparams[billboards] = part.billboardparams[i];
        }
        for (i32 face = 0; face < part.facecount; face++) copyface(part, face, slot(face));
        textured += part.texturedfacecount;
        untextured += part.facecount - part.texturedfacecount;
        std::ranges::copy(part.meshvertices(), whole.positions.begin() + whole.boundscount);
        whole.boundscount += part.boundscount;
    }

private:
    void copyface(const mesh& part, i32 face, i32 slot) {
        whole.facea[slot] = u16(part.facea[face] + whole.boundscount);
        whole.faceb[slot] = u16(part.faceb[face] + whole.boundscount);
        whole.facec[slot] = u16(part.facec[face] + whole.boundscount);
        whole.litcolours[slot] = part.litcolours[face];
        if (whole.facepriorities) {
            const u8 fallback = part.defaultpriority == PRIORITY_NONE ? MERGED_PRIORITY : part.defaultpriority;
            whole.facepriorities[slot] = part.facepriorities ? part.facepriorities[face] : fallback;
        }
        if (whole.facealphas) whole.facealphas[slot] = part.facealpha(face);
        if (whole.facetypes) whole.facetypes[slot] = part.facetype(face);
        if (face >= part.texturedfacecount) return;
        whole.textureids[slot] = part.textureids[face];
        whole.texcoorda[slot] = part.texcoorda[face];
        whole.texcoordb[slot] = part.texcoordb[face];
        whole.texcoordc[slot] = part.texcoordc[face];
    }

    mesh& whole;
    i32 textured = 0, untextured, billboards = 0;  // where the next of each goes
};

}  // namespace

// ---- The function mask ----

// The arrays that a copy can take from a cache may lie in another pool than the rest.
void model::requirearrays() const {
    const auto anyorphan = [](const auto&... arrays) { return (arrays.isorphan() || ...); };
    if (manager.broken() || anyorphan(positions, fhsl, litcolours, facealphas, normals, facenormals, textureids,
                                      facetypes, billboardparams))
        thrownull();
}

void model::require(u32 functions, const char* message) const {
    if (functions & ~functionmask) throw IllegalStateException(message);
    requirearrays();
}

void model::setfunctionmask(u32 mask) {
    requiresubset(mask, functionmask);
    if (functionmask & ~mask & FM_SHARELIGHT) {
        requirearrays();
        if (facetypes) std::ranges::replace(facetypes.items().first(facecount), FACE_HIDDEN, FACE_SMOOTH);
        relight();
    }
    functionmask = mask;
}

// ---- Copies ----

void model::copy(model& target, model& cache, u32 mask, bool sparetypes, bool prelight) {
    requiresubset(mask, functionmask);
    requirearrays();
    meshcopy made(*this, cache);
    made.functionmask = mask;
    made.sharednormals.release();
    if (mask & (FM_ANIMATE_VERTICES | FM_TRANSFORM_MASK | FM_MIRROR)) made.own(&mesh::positions, pervertex);
    if (mask & (FM_ANIMATE_COLOURS | FM_RECOLOUR)) made.own(&mesh::fhsl, perface);

    if (mask & FM_RELIGHT_MASK) {
        made.litcolours.release();
    } else {
        if (prelight) ensurelit();
        made.litcolours = litcolours;
        if (mask & FM_ANIMATE_COLOURS) made.own(&mesh::litcolours, perface);
    }

    if (mask & FM_ANIMATE_ALPHA) {
        made.take(&mesh::facealphas, perface, [this](const allocatedarray<u8>& room, i32 count) {
            for (i32 face = 0; face < count; face++) room[face] = facealpha(face);
        });
    }

    if ((mask & FM_NORMALS_MASK) || prelight) ensurenormals();
    made.normals = normals;
    made.facenormals = facenormals;
    if (mask & FM_NORMALS_MASK) {
        made.own(&mesh::normals, permeshvertex);
        made.own(&mesh::facenormals, perface);
    }

    if (mask & FM_RETEXTURE) made.own(&mesh::textureids, pertexturedface);
    if (mask & FM_SHARELIGHT) made.own(&mesh::facetypes, perface, sparetypes ? SPARE_FACETYPES : 0);
    if (mask & (FM_ANIMATE_COLOURS | FM_ANIMATE_ALPHA | FM_ANIMATE_BILLBOARDS))
        made.own(&mesh::billboardparams, perbillboard);
    static_cast<mesh&>(target) = made;
}

// ---- Merges ----

void model::merge(memorymanager& pool, const modellist& parts) {
    // By index: lighting a part may move the list.
    const auto foreachpart = [&](auto visit) {
        const u32 count = parts.length();
        for (u32 i = 0; i < count; i++) {
            if (parts[i]) visit(*parts[i]);
        }
    };
    mergeplan plan;
    foreachpart([&](const model& part) {
        part.requirearrays();
        plan.add(part);
    });
    if (plan.faces > MAX_MEMBERS) throw RuntimeException("numf invalid");
    if (plan.vertices > MAX_MEMBERS) throw RuntimeException("nump invalid");
    merger lay(*this, pool, plan);
    // Not before there is room for the whole: lighting may drop a part's HSL colours, which a failure could not undo.
    foreachpart([&](model& part) {
        part.ensurelit();
        lay.append(part);
    });
}

}  // namespace velk
