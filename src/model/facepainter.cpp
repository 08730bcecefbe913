// One face of a model on its way to the rasterizer: its texture, point lights, fog, the near plane and its billboard.
#include <cmath>

#include "model/mapping.h"
#include "model/modeldraw.h"
#include "raster/faces.h"
#include "raster/triangles.h"
#include "sprite/sprite.h"

namespace velk {
namespace {

// Outside fog, point lights leave faces with this kind of texture alone.
constexpr u8 KIND_UNLIT = 6;

// All four bytes, from a to b as t goes from 0 to 1.
u32 lerpcolour(u32 a, u32 b, float t) {
    const i32 weight = u16(truncated(t * 65535));
    const auto between = [weight](i32 from, i32 to) { return from + ((to - from) * weight >> 16); };
    return withalpha(perchannel(between, a, b), between(i32(alphaof(a)), i32(alphaof(b))));
}

class facepainter {
public:
    // The client may be asked for the texture, and may use the rasterizer and move blocks before it answers.
    facepainter(const modeldraw& draw, i32 face)
        : draw(draw),
          m(draw.m),
          rs(draw.rc.rasterstate),
          face(face),
          texture(face < m.texturedfacecount ? draw.tk.texture(m.textureids[face]) : nullptr),
          corners(m.corners(face)) {}

    bool barred() const { return texture && texture->desc.nomodel; }

    // False when fog hides the face, and with it its billboard.
    bool drawwhole() const {
        const projectedface shape = {point(0), point(1), point(2)};
        shape.setvertices(rs);
        rs.colour = m.litcolours[face];
        if (draw.lights.count > 0 && (draw.fog || !texture || texture->desc.kind != KIND_UNLIT)) addpointlights();
        if (texture) settexture(texcoords());
        if (draw.fog) return drawfogged(shape);
        fill(false);
        return true;
    }

    // What lies beyond the near plane, as one triangle or two.
    void drawclipped() const {
        const auto beyond = [this](int k) { return point(k).camera.z >= draw.view.near; };
        std::array<clipvertex, 4> outline;
        int count = 0;
        for (int k = 0; k < 3; k++) {
            if (beyond(k)) outline[count++] = vertex(k);
            for (const int neighbour : {(k + 2) % 3, (k + 1) % 3}) {
                if (!beyond(k) && beyond(neighbour)) outline[count++] = crossing(k, neighbour);
            }
        }
        for (int last = 2; last < count; last++) {
            const clipvertex &a = outline[0], &b = outline[last - 1], &c = outline[last];
            rs.vertex = {a.screen, b.screen, c.screen};
            rs.q = {a.q, b.q, c.q};
            rs.colour = {a.colour, b.colour, c.colour};
            if (texture) settexture({a.uv, b.uv, c.uv});
            fill(false);
        }
    }

private:
    struct clipvertex {
        screenpoint screen;
        float q;
        u32 colour;
        texcoord uv;
    };

    const projectedvertex& point(int k) const { return draw.rc.points[corners[k]]; }
    std::array<texcoord, 3> texcoords() const { return {m.texcoorda[face], m.texcoordb[face], m.texcoordc[face]}; }

    clipvertex vertex(int k) const {
        return {point(k).screen, point(k).q, m.litcolours[face][k], texture ? texcoords()[k] : texcoord()};
    }

    // Where the edge from a corner before the near plane to one beyond it meets the plane.
    clipvertex crossing(int before, int beyond) const {
        const vec3f &p = point(before).camera, &q = point(beyond).camera;
        const float near = draw.view.near, t = (near - p.z) / (q.z - p.z);
        const clipvertex from = vertex(before), to = vertex(beyond);
        return {draw.view.at(p + (q - p) * t, near),
                1 / near,
                lerpcolour(from.colour, to.colour, t),
                {from.uv.u + (to.uv.u - from.uv.u) * t, from.uv.v + (to.uv.v - from.uv.v) * t}};
    }

    void settexture(const std::array<texcoord, 3>& uv) const {
        rs.texture[0] = texture->texels;
        for (int k = 0; k < 3; k++) {
            rs.u[k] = uv[k].u + texture->uoffset;
            rs.v[k] = uv[k].v + texture->voffset;
        }
    }

    void addpointlights() const {
        const u8 type = m.facetype(face);
        if (type != FACE_SMOOTH && type != FACE_FLAT) return;
        for (int k = 0; k < 3; k++) {
            const vec3f& normal = type == FACE_FLAT ? m.facenormals[face] : m.vertexnormal(corners[k]);
            rs.colour[k] = draw.lights.pointlights(normal, rs.colour[k], m.positions[corners[k]]);
        }
    }

    facefog fogbyheight() const {
        const auto clear = [this](int k) {
            return wrapsub(FOG_NONE, truncated(draw.rc.pointheights[corners[k]] + float(draw.tk.heightfogoffset)));
        };
        return facefog({clear(0), clear(1), clear(2)});
    }

    // A texture is fogged pixel by pixel. Plain colours are fogged here, and always a little.
    bool drawfogged(const projectedface& shape) const {
        const facefog fog = draw.heightfog ? fogbyheight() : facefog::bydepth(shape, draw.tk.far);
        if (!texture) {
            for (int k = 0; k < 3; k++)
                rs.colour[k] = blendcolour(rs.colour[k], draw.tk.fogcolour, u8(FOG_NONE + FOG_FULL - fog.clear[k]));
        } else if (fog.everywhere(FOG_FULL)) {
            return false;
        }
        const bool bypixel = texture && !fog.everywhere(FOG_NONE);
        if (bypixel) rs.setvertexcolours(rs.colour, fog.clear);
        rs.setfogcolour(draw.tk.fogcolour);
        fill(bypixel);
        return true;
    }

    // The choice of routine.
    void fill(bool fog) const {
        const u8 alpha = m.facealpha(face);
        if (alpha != 0) rs.setconstantalpha(alpha);
        if (!texture) return alpha != 0 ? dispatch_gouraud_alpha(rs) : drawtriangle(&tri::tri_gouraud, rs);
        const texturedesc& desc = texture->desc;
        if (alphacapable(desc)) {
            if (alpha != 0 || desc.texelalpha) return dispatch_wrap_texalpha(rs, fog);
            return dispatch_wrap_key(rs, desc.blendtype, fog);
        }
        if (alpha != 0) return dispatch_wrap_alpha(rs, desc.blendtype, fog);
        dispatch_textured(rs, desc.blendtype, desc.wrapu, desc.wrapv, fog);
    }

    const modeldraw& draw;
    const model& m;
    rasterstate& rs;
    const i32 face;
    const textureentry* const texture;  // a face that lacks its texture is drawn without
    const std::array<u32, 3> corners;
};

// By value: asking for the texture may move the model's arrays.
void drawfacebillboard(toolkit& tk, billboard sprite, u32 colour) {
    const textureentry* const texture = tk.texture(sprite.texture);
    if (!texture) return;
    sprite_32(tk, *texture)
        .drawscaled(wrapsub(sprite.screenx, sprite.screenwidth), wrapsub(sprite.screeny, sprite.screenheight),
                    wrapmul(sprite.screenwidth, 2), wrapmul(sprite.screenheight, 2),
                    {sprite.preblend, colour, sprite.blend});
}

}  // namespace

// A face that the near plane cuts is drawn only without fog and point lights, and never with its billboard.
void modeldraw::drawface(i32 face) const {
    const bool cut = rc.faceflags[face];
    if (cut && (fog || lights.count > 0)) return;
    const i32 sprite = cut ? NO_BILLBOARD : billboardof(face);
    if (sprite == NO_BILLBOARD || !m.billboards[sprite].drawsprite) {
        const facepainter painter(*this, face);
        if (painter.barred()) return;
        if (cut) return painter.drawclipped();
        if (!painter.drawwhole()) return;
    }
    if (sprite != NO_BILLBOARD) drawfacebillboard(tk, m.billboards[sprite], m.billboardparams[sprite].colour);
}

modellights::modellights(const toolkit& tk, const matrix& placement) : count(tk.pointlightcount) {
    const matrix inward = placement.transposed();
    for (i32 i = 0; i < count; i++) {
        lights[i] = {inward.linear(tk.pointlightpos[i] - placement.translation()), tk.pointlightrange[i],
                     tk.pointlightcolour[i]};
    }
}

u32 modellights::pointlights(const vec3f& normal, u32 colour, const vec3f& point) const {
    std::array<u32, MAX_POINTLIGHTS> strengths = {};
    for (i32 i = 0; i < count; i++) {
        const vec3f toward = lights[i].position - point;
        const float squared = dot(toward, toward), facing = std::max(0.0F, dot(normal, toward) / std::sqrt(squared));
        strengths[i] = truncated(double(lights[i].range) / squared * facing);
    }
    u32 lit = colour & ALPHA_MASK;
    for (const int shift : {16, 8, 0}) {
        const u32 own = u8(colour >> shift);
        u32 sum = own;
        for (i32 i = 0; i < count; i++) sum += strengths[i] * (u8(lights[i].colour >> shift) * own >> 8) >> 8;
        lit |= clampchannel(i32(sum)) << shift;
    }
    return lit;
}

}  // namespace velk
