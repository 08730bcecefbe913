// Models written the slow and obvious way, for the real ones to be compared with. It takes good input only, and shares
// with the real ones only the layers below: projection, textures, the palette, triangles, sprites and ground heights.
//
// plainbuilder.cpp builds, plainmodel.cpp lights, copies and answers, plainedits.cpp changes, plaindraw.cpp draws.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "model/model.h"

namespace velk::plain {

// An array that may be absent, and that assignment shares.
template <class T>
class shared {
public:
    shared() = default;
    explicit shared(std::vector<T> values) : block(std::make_shared<std::vector<T>>(std::move(values))) {}
    static shared zeroed(i32 count) { return shared(std::vector<T>(count)); }

    explicit operator bool() const { return block != nullptr; }
    T& operator[](std::size_t i) const { return block->at(i); }
    i32 size() const { return block ? i32(block->size()) : 0; }
    T valueor(std::size_t i, T absent) const { return block ? block->at(i) : absent; }
    void add(const T& value) {
        if (!block) *this = zeroed(0);
        block->push_back(value);
    }

private:
    std::shared_ptr<std::vector<T>> block;
};

// The members of each label; empty when the model has no such labels.
using groups = std::vector<std::vector<i32>>;

// What every copy takes over as it is.
struct modelbasis {
    u32 buildflags = 0;
    i32 ambient = 0, contrast = 0;
    i32 vertexcount = 0, boundscount = 0, facecount = 0, texturedfacecount = 0;
    std::array<shared<u16>, 3> corners;
    std::array<shared<texcoord>, 3> texcoords;
    shared<u16> vertexmasks, facemasks;
    shared<u8> facepriorities;
    u8 defaultpriority = 255;
    std::vector<billboard> billboards;
    groups vertexlabels, facelabels, billboardlabels;
    std::vector<i32> exportindices;  // only those in use
    std::optional<modelbounds> box;
};

// The operations are those of the real class, with the same arguments.
class model : public modelbasis {
public:
    explicit model(toolkit& tk) : tk(tk) {}
    model(toolkit& tk, const modelarrays& in);

    modelbounds bounds();
    void copy(model& target, model& cache, u32 mask, bool sparetypes, bool prelight);
    void setfunctionmask(u32 mask);
    static model merged(toolkit& tk, const std::vector<model*>& parts);

    bool pick(const matrix& placement, const rendercontext& rc, i32 x, i32 y, bool boundsonly);
    void sharelight(model& other, const vec3f& offset);
    void exportvertices(const matrix& placement, std::span<i32> out) const;
    std::optional<std::array<i32, 6>> screenbounds(const matrix& placement, i32 divisor) const;
    void getshadow(shadowslot& slot, memorymanager& pool);

    bool beginanimation();
    void animate(const animationstep& step, std::span<const i32> labels, i32 axisorder, bool turnnormals);
    void animatemasked(const animationstep& step, std::span<const i32> labels, bool turnnormals, u32 mask,
                       std::span<const i32> frame);
    void transformall(const animationstep& step);
    void endanimation();

    void rotate(axis about, i32 angle);
    void rotatewithnormals(axis about, i32 angle);
    void translate(i32 dx, i32 dy, i32 dz);
    void mirror();
    void scale(i32 sx, i32 sy, i32 sz);
    void recolour(u16 find, u16 replace);
    void retexture(u16 find, u16 replace);
    void fittoground(const velk::ground& land, i32 mode, i32 b, const velk::ground* second, i32 x, i32 y, i32 z);

    // Of the context only the capacities are used.
    void draw(const matrix& placement, const rendercontext& rc, std::span<i32> pickpoint = {},
              i32 divisor = PERSPECTIVE, const particlearrays& particles = {});

    const vec4f& vertexnormal(i32 vertex) const;
    std::array<vec3f, 3> cornerpositions(i32 face) const;
    bool shows(i32 face) const { return facetypes.valueor(face, 0) != 2 && facealphas.valueor(face, 0) != 255; }

    toolkit& tk;
    u32 functionmask = 0;
    shared<vec4f> positions, normals, sharednormals, facenormals;
    shared<u16> fhsl, textureids;
    shared<cornercolours> litcolours;
    shared<u8> facetypes, facealphas;
    shared<billboardparams> params;

private:
    std::vector<i32> assignslots(const modelarrays& in);
    void addbillboards(const modelarrays& in, std::vector<i32>& slots);
    void maptextures(const modelarrays& in, const std::vector<i32>& slots);

    void require(u32 functions, const char* message = "") const;
    void computenormals();
    void dropnormals();
    u32 facecolour(i32 face) const;
    void relight();
    void appendface(const model& part, i32 face, i32 firstvertex, bool withpriorities);

    const groups& labelsfor(i32 type) const;
    std::vector<i32> membersof(i32 type, std::span<const i32> labels);
    void apply(const animationstep& step, const std::vector<i32>& members, bool xfirst, bool turnnormals);
    void movevertices(const animationstep& step, const std::vector<i32>& members, bool xfirst);
    void changefaces(const animationstep& step, const std::vector<i32>& members);
    void applyframed(const animationstep& step, const std::vector<i32>& members, std::span<const i32> frame);
    void tilttoground(const velk::ground& land, i32 b, i32 x, i32 y, i32 z);

    vec3f origin;
    bool originpending = false, litstale = false;
};

void drawmodels(toolkit& tk, std::vector<model*> parts, const matrix& placement, const rendercontext& rc,
                std::span<i32> pickpoint, i32 divisor, const particlearrays& particles);
void drawloose(toolkit& tk, const particlearrays& batch);

inline float widelength(const vec3f& v) {
    return float(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}

// Whether faces with this texture are drawn by key or by texel alpha.
inline bool seethrough(const texturedesc& d) {
    return !d.opaque && d.kind != 1 && d.kind != 2 && d.kind != 7 && d.kind != 8 && d.kind != 9;
}

}  // namespace velk::plain
