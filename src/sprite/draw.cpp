// The draws that all sprite classes share.
#include <memory>

#include "sprite/affine.h"
#include "sprite/sprite.h"
#include "sprite/walks.h"
#include "util/scopeexit.h"

namespace velk {
namespace {

constexpr paint MASKED_PAINT = {PREBLEND_NONE, 0, BLEND_TRANSPARENT};

void checkmodes(const paint& how) {
    if (!isblendmode(how.blend)) throw IllegalArgumentException("Invalid blend mode");
    if (!how.valid()) throw IllegalArgumentException("Invalid preblend mode");
}

// When a sprite that is drawn onto itself is copied: all at once, or a part before each tile, for the tile to read.
enum class copying { whole, bytile };

// A sprite that is drawn onto itself is read from a copy, so that the result does not depend on the vector width.
class spritewalk : public walk, immovable {
public:
    spritewalk(const toolkit& tk, const picture& image, operationfamily family, const paint& how,
               copying when = copying::whole)
        : walk{tk.pixels(), image, (blitters().*family)(how), how.colour} {
        if (static_cast<const void*>(source.data) != target.data) return;
        copy = std::make_unique<fixedarray<u32>>(u64(target.row(target.height) - target.data));
        source.data = reinterpret_cast<const std::byte*>(copy->data());
        if (when == copying::whole) retake(target.bounds());
    }

    // Each tile is a draw of its own, so a tile of a sprite drawn onto itself reads what the tiles before it wrote.
    void blittile(const rect& area, i64 x, i64 y) const {
        if (copy) retake({i32(area.left - x), i32(area.top - y), i32(area.right - x), i32(area.bottom - y)});
        blit(area, x, y);
    }

private:
    // The copy has the target's layout, so a part of the picture lies at the same place in both.
    void retake(const rect& part) const {
        paste(surface{copy->data(), target.width, target.height, target.pitch}, target.part(part), part.left, part.top);
    }

    std::unique_ptr<fixedarray<u32>> copy;
};

struct tilerange {
    i64 first, end;
};

// Those of the tiles that fill `length` whose stored pixels, the first tile's from `start` on, reach into the clip.
tilerange visibletiles(i64 start, i32 size, i64 period, i32 length, i32 cliplow, i32 cliphigh) {
    const auto tilesbefore = [period](i64 distance) { return distance > 0 ? (distance + period - 1) / period : 0; };
    return {tilesbefore(cliplow - (start + size - 1)), std::min(tilesbefore(length), tilesbefore(cliphigh - start))};
}

}  // namespace

toolkit& sprite::idletoolkit() const {
    if (toolkit->busy) throw IllegalStateException();
    return *toolkit;
}

void sprite::draw(i64 x, i64 y, const paint& how) const {
    const velk::toolkit& tk = idletoolkit();
    const picture source = image();
    x += trim.left;
    y += trim.top;
    const rect area = tk.clip().cut(x, y, width, height);
    if (area.empty()) return;
    checkmodes(how);
    spritewalk(tk, source, rules().rows, how).blit(area, x, y);
}

void sprite::drawmasked(i32 x, i32 y, const spanmask& mask, i32 mx, i32 my) const {
    const velk::toolkit& tk = rules().maskedchecksbusy ? idletoolkit() : *toolkit;
    const rect clip = tk.clip();
    const i64 left = i64(x) + trim.left, top = i64(y) + trim.top;
    const placedmask placed = mask.at(i64(mx) + (rules().maskfromclip ? clip.left : 0), my);
    spritewalk(tk, image(), rules().rows, MASKED_PAINT)
        .blitmasked(clip.cut(left, top, width, height), left, top, placed);
}

void sprite::drawscaled(i32 x, i32 y, i32 w, i32 h, const paint& how) const {
    const velk::toolkit& tk = rules().eagerscaled ? idletoolkit() : *toolkit;
    const picture source = image();
    if (w < 1 || h < 1) return;
    const rect clip = tk.clip();
    const stretch across = stretch::of(x, w, trim.left, width, trim.right, clip.left, clip.right);
    const stretch down = stretch::of(y, h, trim.top, height, trim.bottom, clip.top, clip.bottom);
    const bool visible = across.count > 0 && down.count > 0;
    if (visible || rules().eagerscaled) checkmodes(how);
    if (visible) spritewalk(tk, source, rules().rows, how).blitscaled(across, down);
}

void sprite::drawtiled(i32 x, i32 y, i32 w, i32 h, const paint& how) const {
    velk::toolkit& tk = idletoolkit();
    const picture source = image();
    const rect saved = tk.clip();
    const scopeexit restore([&] { tk.setclip(saved); });
    const auto edge = [](i32 from, i32 length) { return i32(std::clamp<i64>(i64(from) + length, 0, INT32_MAX)); };
    tk.narrowclip({saved.left, saved.top, edge(x, w), edge(y, h)});

    const rect clip = tk.clip();
    const i64 periodx = logicalwidth(), periody = logicalheight();
    if (clip.empty() || std::min({periodx, periody, i64(width), i64(height)}) < 1) return;
    const tilerange columns = visibletiles(i64(x) + trim.left, width, periodx, w, clip.left, clip.right);
    const tilerange rows = visibletiles(i64(y) + trim.top, height, periody, h, clip.top, clip.bottom);
    if (columns.first >= columns.end || rows.first >= rows.end) return;
    checkmodes(how);
    const spritewalk tiles(tk, source, rules().rows, how, copying::bytile);
    for (i64 row = rows.first; row < rows.end; row++) {
        for (i64 column = columns.first; column < columns.end; column++) {
            const i64 left = x + column * periodx + trim.left, top = y + row * periody + trim.top;
            tiles.blittile(clip.cut(left, top, width, height), left, top);
        }
    }
}

void sprite::drawaffine(const parallelogram& corners, const paint& how) const {
    drawtransformed(idletoolkit(), corners, how, nullptr);
}

void sprite::drawaffinemasked(const parallelogram& corners, const spanmask& mask, i32 mx, i32 my) const {
    const placedmask placed = mask.at(mx, my);
    drawtransformed(idletoolkit(), corners, MASKED_PAINT, &placed);
}

void sprite::drawtransformed(const velk::toolkit& tk, const parallelogram& corners, const paint& how,
                             const placedmask* mask) const {
    const picture source = image();
    const std::optional<transformstate> map = setuptransform(*this, corners, tk.clip());
    if (!map || !how.valid() || width == 0 || height == 0) return;
    if (map->du_dx == 0 && map->dv_dx == 0 && !rules().drawsflatmaps) return;
    spritewalk(tk, source, rules().affine, how).transformspan(*map, mask);
}

}  // namespace velk
