/*
 * Lays one texture into the control's rectangle according to the stretch mode, working out a
 * target rectangle and, where the picture is cropped, a source rectangle. A ring-only picture
 * takes a shortcut first: ringBand measures which distances from the middle hold visible pixels,
 * and draw paints just that band when it fits. The measurement is cached, so the pixel scan runs
 * again only when the texture's id or version changes.
 */
#include "engine/ui/TextureRect.h"

#include "engine/render/Canvas.h"
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) { setMouseFilter(MouseFilter::PASS); }

void TextureRect::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    if (texture_ && getSize() == Vec2{})
        setSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void TextureRect::setTexturePath(std::string_view path) { setTexture(path.empty() ? nullptr : loadTexture(path)); }

// Reads texture_ without a check, so the caller must have made sure that one is set, as draw does.
const TextureRect::Band& TextureRect::ringBand() {
    if (band_.id == texture_->id() && band_.version == texture_->version()) return band_;
    // The key is stored with an empty band before the scan, so a wholly transparent picture is
    // remembered too, with outer left at 0, and is not scanned again on the next draw.
    band_ = {texture_->id(), texture_->version(), 0, 0};
    const int w = texture_->width(), h = texture_->height();
    float nearest = -1, farthest = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if ((texture_->pixel(x, y) & 0xFFu) == 0) continue;
            // Measured from the pixel's centre to the picture's middle: in a 64 wide picture,
            // column 0 lies at 0.5 - 32 = -31.5.
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) * 0.5f;
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) * 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (nearest < 0 || d < nearest) nearest = d;
            farthest = std::max(farthest, d);
        }
    // A pixel reaches half its diagonal beyond its centre; one more for filtering.
    if (farthest >= 0) band_ = {band_.id, band_.version, std::max(0.0f, nearest - 1.5f), farthest + 1.5f};
    return band_;
}

void TextureRect::draw(Canvas& canvas) {
    if (!texture_) return;
    const Vec2 size = getSize();
    const Vec2 tex{static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    // Besides having nothing to show, a zero size would divide by zero in the proportional modes
    // and keep the tile loops from advancing.
    if (tex.x <= 0 || tex.y <= 0) return;
    if (ringOnly_ && stretch_ == StretchMode::SCALE && !flipH_ && !flipV_) {
        const Band& band = ringBand();
        // The straight edges of the mesh reach a little past the outer circle.
        const float room = std::min(tex.x, tex.y) * 0.5f * 0.99f;
        if (band.outer <= 0) return;  // nothing but transparent pixels
        // A 256 by 256 picture has a room of 126.72, so its farthest visible pixel centre must lie
        // nearer than 125.22. A wider band falls through to the switch and is drawn as a whole
        // rectangle.
        if (band.outer < room) {
            canvas.drawTextureRing(texture_, {{0, 0}, size}, band.inner, band.outer);
            return;
        }
    }
    switch (stretch_) {
        case StretchMode::TILE:
            for (float y = 0; y < size.y; y += tex.y) {
                for (float x = 0; x < size.x; x += tex.x) {
                    // The last column and row are cropped, not squeezed: 100 wide tiles over 250
                    // come out as 100, 100 and 50.
                    Vec2 part{std::min(tex.x, size.x - x), std::min(tex.y, size.y - y)};
                    canvas.drawTextureRect(texture_, {{x, y}, part}, {{0, 0}, part}, {}, flipH_, flipV_);
                }
            }
            return;
        case StretchMode::KEEP: canvas.drawTextureRect(texture_, {{0, 0}, tex}, {}, {}, flipH_, flipV_); return;
        case StretchMode::KEEP_CENTERED:
            // A picture larger than the control gets a negative offset and reaches past opposite
            // sides equally.
            canvas.drawTextureRect(texture_, {(size - tex) * 0.5f, tex}, {}, {}, flipH_, flipV_);
            return;
        case StretchMode::KEEP_ASPECT:
        case StretchMode::KEEP_ASPECT_CENTERED: {
            // The smaller factor makes the whole picture fit: 100 by 50 in 200 by 200 gives k = 2
            // and a size of 200 by 100, placed at (0, 50) when centred.
            float k = std::min(size.x / tex.x, size.y / tex.y);
            Vec2 d = tex * k;
            Vec2 at = stretch_ == StretchMode::KEEP_ASPECT_CENTERED ? (size - d) * 0.5f : Vec2{};
            canvas.drawTextureRect(texture_, {at, d}, {}, {}, flipH_, flipV_);
            return;
        }
        case StretchMode::KEEP_ASPECT_COVERED: {
            // Crop the picture so it fills the rectangle in proportion.
            float k = std::max(size.x / tex.x, size.y / tex.y);
            // The visible part in texture pixels: 100 by 50 covering 200 by 200 gives k = 4, so 50
            // by 50 is shown, taken from (25, 0).
            Vec2 shown = size / k;
            canvas.drawTextureRect(texture_, {{0, 0}, size}, {(tex - shown) * 0.5f, shown}, {}, flipH_, flipV_);
            return;
        }
        default: canvas.drawTextureRect(texture_, {{0, 0}, size}, {}, {}, flipH_, flipV_); return;
    }
}

}  // namespace engine
