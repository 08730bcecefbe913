// From Java's arrays to a model. Every index is checked here, so that nothing later has to.
#include <vector>

#include "model/mapping.h"
#include "model/model.h"
#include "toolkit/palette.h"
#include "util/colour.h"

namespace velk {
namespace {

constexpr i32 LABELS = 256;
constexpr i32 NO_LABEL = -1;

constexpr std::size_t BILLBOARD_FIELDS = 7;

// Members are stored as u16 in the label groups, and slots as u16 in the billboards, so a count
// has to be limited before it is narrowed.
void requiremembers(i64 count, const char* name) {
    if (count > MAX_MEMBERS) throwargument(name, "too large");
}

void checkcounts(const modelarrays& from) {
    requiresize(from.vertexcount, "vertexCount");
    requiremembers(from.vertexcount, "vertexCount");
    // The + 1 admits boundscount equal to vertexcount, when faces may use all the vertices.
    requireindex(from.boundscount, from.vertexcount + 1, "boundsCount");
    requirelength(from.x, from.vertexcount, "x");
    requirelength(from.y, from.vertexcount, "y");
    requirelength(from.z, from.vertexcount, "z");

    // There is no upper limit here, since dropped faces take up no slot; giveslot limits the faces
    // that are kept.
    requiresize(from.facecount, "faceCount");
    requirelength(from.a, from.facecount, "faceA");
    requirelength(from.b, from.facecount, "faceB");
    requirelength(from.c, from.facecount, "faceC");
    requirelength(from.colours, from.facecount, "colours");
    requireoptional(from.types, from.facecount, "faceTypes");
    requireoptional(from.priorities, from.facecount, "priorities");
    requireoptional(from.alphas, from.facecount, "alphas");
    requireoptional(from.textureids, from.facecount, "textureIds");
    requireoptional(from.facemasks, from.facecount, "faceMasks");

    requiresize(from.exporttriangles, "exportTriangles");
    requiresize(from.exportpoints, "exportPoints");
}

// Members 0 to count - 1 go into the groups of their labels, each as `entry(member)`.
template <class Label, class Entry>
labelgroups groupbylabel(memorymanager& pool, i32 count, Label labelof, Entry entry, const char* name) {
    // A counting sort in two passes: sizes first, then each member at its group's next free place,
    // so members keep their order. Labels 2, 0, 2 give sizes 1, 0, 2, offsets 0, 1, 1 and the
    // members 1, 0, 2.
    std::array<i32, LABELS> sizes = {};
    i32 highest = 0, total = 0;
    for (i32 member = 0; member < count; member++) {
        const i32 label = labelof(member);
        // A negative label means that the member belongs to no group; the second pass must skip
        // exactly the same members, or the offsets would not fit.
        if (label < 0) continue;
        requireindex(label, LABELS, name);
        sizes[label]++;
        total++;
        highest = std::max(highest, label);
    }
    // Even if no member has a label, one empty group is allocated.
    labelgroups made = {pool.allocate<labelgroups::group>(highest + 1), pool.allocate<u16>(total)};
    // Counts start at 0 and serve as the write position in the second pass, by the end of which
    // they equal the sizes.
    for (i32 label = 0, offset = 0; label <= highest; offset += sizes[label++]) made.groups[label] = {offset, 0};
    for (i32 member = 0; member < count; member++) {
        if (labelof(member) < 0) continue;
        labelgroups::group& group = made.groups[labelof(member)];
        made.indices[group.offset + group.count++] = u16(entry(member));
    }
    return made;
}

class modelbuilder {
public:
    modelbuilder(mesh& made, const toolkit& tk, memorymanager& pool, const modelarrays& from)
        : made(made), tk(tk), pool(pool), from(from), slots(from.facecount, NO_SLOT) {}

    // The order matters. Slots come before everything that refers to faces, and billboards before
    // buildfaces, because an anchor may add a face and the face arrays are allocated at the final
    // count. Face labels are translated into slots, so they too wait.
    void build() {
        buildvertices();
        assignslots();
        if (given(from.billboards)) buildbillboards();
        buildfaces();
        maptextures(made, tk, from, slots);
        if (!from.facelabels.empty() && allows(FM_ANIMATE_COLOURS | FM_ANIMATE_ALPHA)) buildfacelabels();
        if (!from.vertexlabels.empty() && allows(FM_ANIMATE_VERTICES)) buildvertexlabels();
        buildexports();
    }

private:
    enum class facekind { dropped, textured, untextured };

    // One of the given bits is enough.
    bool allows(u32 anyof) const { return (from.functionmask & anyof) != 0; }

    void buildvertices() {
        made.vertexcount = from.vertexcount;
        made.boundscount = from.boundscount;
        made.positions = pool.allocate<vec4f>(from.vertexcount);
        for (i32 i = 0; i < from.vertexcount; i++) made.positions[i] = {vec3f::of(from.x[i], from.y[i], from.z[i])};
        made.vertexmasks = pool.copy(from.vertexmasks);
    }

    // The tests go from strongest to weakest. A hidden face is dropped whatever its texture, and
    // stripping is tried before nomodel, so a texture that meets both conditions leaves an
    // untextured face instead of none.
    facekind kindof(i32 face) const {
        if (given(from.types) && from.types[face] == FACE_HIDDEN) return facekind::dropped;
        if (!given(from.textureids) || from.textureids[face] == TEXTURE_NONE) return facekind::untextured;
        const texturedesc desc = tk.describe(from.textureids[face]);
        if ((from.buildflags & MODELBUILD_STRIPTEXTURES) && desc.texelalpha) return facekind::untextured;
        return desc.nomodel ? facekind::dropped : facekind::textured;
    }

    // Slots are handed out in sequence, so facecount is at once the number of kept faces and the
    // next free slot.
    void giveslot(i32 face) {
        requiremembers(made.facecount + 1, "faceCount");
        slots[face] = made.facecount++;
    }

    // Textured faces get the low slots and untextured ones follow, each kind in Java's order. For
    // untextured, textured, dropped, textured the slots are 2, 0, none, 1, with texturedfacecount
    // 2 and facecount 3.
    void assignslots() {
        // A mark for the second pass, distinct from NO_SLOT so that dropped faces are not picked
        // up there.
        constexpr i32 WAITING = NO_SLOT - 1;
        for (i32 face = 0; face < from.facecount; face++) {
            const facekind kind = kindof(face);
            if (kind == facekind::textured) giveslot(face);
            if (kind == facekind::untextured) slots[face] = WAITING;
        }
        made.texturedfacecount = made.facecount;
        for (i32 face = 0; face < from.facecount; face++) {
            if (slots[face] == WAITING) giveslot(face);
        }
    }

    // A face that was dropped comes back, after all others, if it anchors a billboard.
    void buildbillboards() {
        // All the records come first, seven numbers each, followed by one label per billboard.
        // With 16 numbers there are two billboards: records at 0 and 7, labels at 14 and 15.
        const i32 count = i32(from.billboards.size() / (BILLBOARD_FIELDS + 1));
        requiremembers(count, "billboards");
        made.billboards = pool.allocate<billboard>(count);
        made.billboardparams = pool.allocate<billboardparams>(count);
        for (i32 i = 0; i < count; i++) {
            const std::span<const i32> record = from.billboards.subspan(i * BILLBOARD_FIELDS, BILLBOARD_FIELDS);
            const i32 anchor = record[0];
            requireindex(anchor, from.facecount, "billboard anchor");
            // A second billboard on the same dropped face finds this slot and shares it.
            if (slots[anchor] == NO_SLOT) giveslot(anchor);
            // The record holds preblend before blend, the reverse of the order here.
            made.billboards[i] = {.face = u16(slots[anchor]),
                                  .width = u16(record[1]),
                                  .height = u16(record[2]),
                                  .texture = u16(record[3]),
                                  .blend = u8(record[5]),
                                  .preblend = u8(record[4]),
                                  .drawsprite = record[6] != 0};
            const u8 alpha = given(from.alphas) ? from.alphas[anchor] : 0;
            // Java's alpha counts transparency: 0, or no alphas at all, gives an opaque 255. The
            // params hold what animation may change; the billboard itself keeps the fixed part.
            made.billboardparams[i] = {withalpha(hslpalette[from.colours[anchor]], 255 - alpha)};
        }
        if (!from.billboards.empty() && allows(FM_ANIMATE_BILLBOARDS))
            buildbillboardlabels(from.billboards.last(count));
    }

    // An array by face as an array by slot.
    template <class T>
    allocatedarray<T> byslot(std::span<const T> values) const {
        // An absent array stays empty, which is how later code tells that the model lacks it.
        if (!given(values)) return {};
        allocatedarray<T> array = pool.allocate<T>(made.facecount);
        for (i32 face = 0; face < from.facecount; face++) {
            // Faces without a slot are left out.
            if (slots[face] != NO_SLOT) array[slots[face]] = values[face];
        }
        return array;
    }

    void buildfaces() {
        made.facea = byslot(from.a);
        made.faceb = byslot(from.b);
        made.facec = byslot(from.c);
        made.fhsl = byslot(from.colours);
        made.facepriorities = byslot(from.priorities);
        made.facetypes = byslot(from.types);
        made.facealphas = byslot(from.alphas);
        made.facemasks = byslot(from.facemasks);
        made.defaultpriority = from.defaultpriority;
        // Tests the faces that were kept, by slot; corners of a dropped face are never looked at.
        // The limit is boundscount, not vertexcount, so that the vertices faces use are all among
        // the first boundscount.
        for (i32 face = 0; face < made.facecount; face++)
            requireindex(std::ranges::max(made.corners(face)), made.boundscount, "face vertex");
    }

    void buildvertexlabels() {
        requirelength(from.vertexlabels, from.vertexcount, "vertexLabels");
        // Vertex masks are read only through label groups, so their length is checked here, where
        // the groups are made.
        requireoptional(from.vertexmasks, from.vertexcount, "vertexMasks");
        const auto label = [this](i32 vertex) { return from.vertexlabels[vertex]; };
        made.vertexlabels = groupbylabel(pool, from.vertexcount, label, std::identity(), "vertex label");
    }

    // The label array may be shorter than the faces, and those beyond its end get no label. Groups
    // hold slots, not Java's face numbers, because animation indexes the model's arrays with them.
    void buildfacelabels() {
        const i32 count = std::min(from.facecount, i32(from.facelabels.size()));
        const auto label = [this](i32 face) { return slots[face] == NO_SLOT ? NO_LABEL : from.facelabels[face]; };
        const auto slot = [this](i32 face) { return slots[face]; };
        made.facelabels = groupbylabel(pool, count, label, slot, "face label");
    }

    void buildbillboardlabels(std::span<const i32> labels) {
        const auto label = [labels](i32 i) { return labels[i]; };
        made.billboardlabels = groupbylabel(pool, i32(labels.size()), label, std::identity(), "billboard label");
    }

    void buildexports() {
        made.exporttrianglecount = from.exporttriangles;
        made.exportpointcount = from.exportpoints;
        requirelength(from.exportindices, made.exportcount(), "exportIndices");
        // Exports may name vertices that no face uses, hence the limit of vertexcount instead of
        // boundscount.
        for (const i32 vertex : from.exportindices.first(std::size_t(made.exportcount())))
            requireindex(vertex, from.vertexcount, "export vertex");
        made.exportindices = pool.copy(from.exportindices);
    }

    mesh& made;
    const toolkit& tk;
    memorymanager& pool;
    const modelarrays& from;
    std::vector<i32> slots;  // of each of Java's faces
};

}  // namespace

model::model(velk::toolkit& owner, memorymanager& pool, const modelarrays& from) : toolkit(owner) {
    // Comes before anything is allocated or read by index; the loops in the builder depend on
    // these lengths.
    checkcounts(from);
    manager = pool;
    functionmask = from.functionmask;
    buildflags = from.buildflags;
    ambient = from.ambient;
    contrast = from.contrast;
    modelbuilder(*this, owner, pool, from).build();
}

}  // namespace velk
