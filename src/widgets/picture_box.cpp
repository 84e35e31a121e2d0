#include "widgets/picture_box.h"

#include "gfx/surface.h"
#include "widgets/paint.h"
#include "widgets/text_block.h"

namespace quibbo {

void PictureBox::SetPicture(std::shared_ptr<Surface> picture) {
    m_picture = std::move(picture);
    if (m_picture) {
        // The key makes pixels of kTransparentColor drop out of the blit in Paint. The key is set
        // on the shared surface itself, so every other holder of the same surface sees it too.
        m_picture->SetColorKey(ColorToPixel(kTransparentColor));
        const Rect& at = bounds();
        // Keeps the top-left corner and takes the picture's size; a null picture leaves the bounds
        // as they were.
        SetBounds({at.left, at.top, at.left + m_picture->width(), at.top + m_picture->height()});
    }
    Changed();
}

void PictureBox::SetStandIn(std::string caption, bool highlighted) {
    m_standInCaption = std::move(caption);
    m_highlighted = highlighted;
    Changed();
}

void PictureBox::Paint(Surface& surface) const {
    const Rect& at = bounds();
    if (m_picture) {
        surface.BltFast(at.left, at.top, *m_picture, m_picture->Bounds(),
                        DDBLT_WAIT | DDBLT_KEYSRC);
        return;
    }
    DrawBevelBox(surface, at, m_highlighted ? RGB(255, 255, 210) : RGB(212, 208, 200), true);
    FontSpec font;
    font.points = 10;
    font.bold = true;
    // Takes a line's height as 5/4 of the font's pixel size to centre one line vertically; a size
    // of 13 pixels would give 65 / 4 = 16.
    const int lineHeight = PointsToPixels(font.points) * 5 / 4;
    const Rect textBox{at.left + 2, at.top + (at.Height() - lineHeight) / 2, at.right - 2,
                       at.bottom};
    DrawTextBlock(surface, textBox, m_standInCaption, font, RGB(0, 0, 0), TextAlign::Center,
                  TextWrap::No);
}

}  // namespace quibbo
