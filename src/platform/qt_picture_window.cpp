/*
 * Copies a surface into an opaque 32-bit image, then shapes the window so that pixels of the
 * transparent key colour are cut out and only the figure shows. paintEvent draws the stored image
 * at the window's origin, so nothing appears until ShowPicture has run once.
 */
#include "platform/qt_picture_window.h"

#include <QBitmap>
#include <QPainter>

#include "gfx/color_ref.h"
#include "gfx/surface.h"

namespace quibbo {

QtPictureWindow::QtPictureWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle("Deru Rizez");
}

void QtPictureWindow::ShowPicture(const Surface& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* to = reinterpret_cast<PixelValue*>(image.scanLine(y));
        const PixelValue* from = picture.Row(y);
        for (int x = 0; x < picture.width(); ++x) {
            // Setting the top byte to 0xFF makes every pixel opaque in Format_RGB32, whatever the
            // surface keeps in that byte.
            to[x] = from[x] | 0xFF000000u;
        }
    }
    // The window's fixed size is changed only when the picture's size differs from the last one.
    const bool resized = image.size() != m_image.size();
    m_image = image;
    if (resized) {
        setFixedSize(m_image.size());
    }
    const QColor key(GetRValue(kTransparentColor), GetGValue(kTransparentColor),
                     GetBValue(kTransparentColor));
    // The mask image marks the key colour with its "in" bit, which as a window
    // mask leaves exactly those pixels out.
    setMask(QBitmap::fromImage(m_image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
    update();
}

void QtPictureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

}  // namespace quibbo
