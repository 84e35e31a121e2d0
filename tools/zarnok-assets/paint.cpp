/*
 * Small Qt drawing helpers for building sprite images. Canvases are made transparent or filled, a
 * QPainter is started on them with antialiasing, and shapes, lines, outlined text, gradients,
 * stars and hearts are drawn onto them. Sprite ties these together: it creates the canvas, runs
 * the caller's drawing function on it and ends the painter before the image is returned. The
 * shape, line and text helpers save and restore the painter state, so the caller's pen and brush
 * survive each call.
 */
#include "paint.h"

#include <QFont>
#include <QLinearGradient>
#include <cmath>

namespace zarnok {

QImage NewSprite(int width, int height) {
    // The transparent fill leaves every undrawn pixel see-through when the sprite is composited.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage NewOpaque(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void Begin(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QImage Sprite(int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage image = NewSprite(width, height);
    QPainter p;
    Begin(p, image);
    draw(p);
    // Ending the painter completes the drawing into the image before it is returned by value.
    p.end();
    return image;
}

void Shape(QPainter& p, const QPainterPath& path, QColor fill, double outline) {
    p.save();
    // With an outline of zero or less only the fill is drawn; otherwise the stroke is kInk with
    // round caps and joins.
    if (outline > 0) {
        p.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void Ellipse(QPainter& p, QPointF centre, double rx, double ry, QColor fill, double outline) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    Shape(p, path, fill, outline);
}

void RoundBox(QPainter& p, QRectF rect, double radius, QColor fill, double outline) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    Shape(p, path, fill, outline);
}

void Line(QPainter& p, QPointF a, QPointF b, QColor colour, double width) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    p.restore();
}

void Label(QPainter& p, QRectF rect, const QString& text, int pixelSize, QColor fill,
           QColor outline, double outlineWidth) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // The text is laid out at the origin and then shifted so the centre of its ink bounds lands on
    // the centre of rect; e.g. a box centre of (40,-9) and a rect centre of (100,50) give a shift
    // of (60,59).
    path.translate(rect.center() - box.center());
    p.save();
    // The first pass strokes and fills in the outline colour; the second fills the glyphs again
    // with no pen, covering the inner half of the stroke so the outline shows only outside the
    // letters.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(outline);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void Gradient(QPainter& p, QRectF rect, QColor top, QColor bottom) {
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(rect, g);
}

QPainterPath Star(QPointF c, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points lie 36 degrees apart, starting straight up because y grows downward; even
        // points take the outer radius and odd points the inner one, e.g. i=1 sits at -54 degrees
        // on the inner radius.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath Heart(QPointF c, double s) {
    QPainterPath path;
    // The path starts at the bottom tip, 0.9*s below the centre, and the two mirrored cubics meet
    // at the top notch, 0.35*s above it.
    path.moveTo(c.x(), c.y() + s * 0.9);
    path.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.9, c.y() - s * 1.0, c.x(),
                 c.y() - s * 0.35);
    path.cubicTo(c.x() + s * 0.9, c.y() - s * 1.0, c.x() + s * 1.3, c.y() + s * 0.1, c.x(),
                 c.y() + s * 0.9);
    path.closeSubpath();
    return path;
}

QColor Mix(QColor a, QColor b, double t) {
    // Each channel is blended linearly, so t=0 gives a and t=1 gives b; e.g. red 200 to 100 at
    // t=0.25 gives 175. The result is opaque, and int() truncates.
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

}  // namespace zarnok
