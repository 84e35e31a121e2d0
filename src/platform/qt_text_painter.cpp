#include "platform/qt_text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "gfx/surface.h"

namespace quibbo {
namespace {

QFont FontOf(const FontSpec& spec) {
    QFont font(QString::fromLatin1(spec.family.data(), static_cast<qsizetype>(spec.family.size())));
    // Pixels, not points: the offscreen platform and real screens differ in dots per inch.
    font.setPixelSize(std::max(1, PointsToPixels(spec.points)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

QString TextOf(std::string_view line) {
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

TextExtent QtTextPainter::Measure(std::string_view line, const FontSpec& spec) {
    const QFontMetrics metrics(FontOf(spec));
    return {metrics.horizontalAdvance(TextOf(line)), metrics.height()};
}

void QtTextPainter::DrawLine(Surface& surface, int x, int y, std::string_view line,
                             const FontSpec& spec, ColorRef color) {
    const QFont font = FontOf(spec);
    const QFontMetrics metrics(font);
    // Qt paints straight onto the surface's pixels.
    QImage image(reinterpret_cast<uchar*>(surface.MutableRow(0)), surface.width(), surface.height(),
                 surface.pitch(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        painter.drawText(x, y + metrics.ascent(), TextOf(line));
    }
    // Qt sets the fourth byte it painted; ours carries no colour and stays 0.
    const Rect touched =
        Rect{0, y - 2, surface.width(), y + metrics.height() + 2}.Intersect(surface.Bounds());
    for (int row = touched.top; row < touched.bottom; ++row) {
        PixelValue* pixels = surface.MutableRow(row);
        for (int column = touched.left; column < touched.right; ++column) {
            pixels[column] &= kPixelColorBits;
        }
    }
}

}  // namespace quibbo
