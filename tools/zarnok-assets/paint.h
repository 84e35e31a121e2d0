#pragma once
// Small drawing helpers shared by the picture recipes.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace zarnok {

inline const QColor kInk(48, 36, 72);  // every outline

// A transparent sprite canvas; draw with Begin() and the helpers below.
QImage NewSprite(int width, int height);
QImage NewOpaque(int width, int height, QColor fill);
void Begin(QPainter& painter, QImage& image);
// A transparent sprite with `draw` run on it.
QImage Sprite(int width, int height, const std::function<void(QPainter&)>& draw);

// Fills a shape and outlines it in ink.
void Shape(QPainter& p, const QPainterPath& path, QColor fill, double outline = 3.0);
void Ellipse(QPainter& p, QPointF centre, double rx, double ry, QColor fill, double outline = 3.0);
void RoundBox(QPainter& p, QRectF rect, double radius, QColor fill, double outline = 3.0);
void Line(QPainter& p, QPointF a, QPointF b, QColor colour, double width);

// Text with a thick outline, centred in `rect`.
void Label(QPainter& p, QRectF rect, const QString& text, int pixelSize, QColor fill,
           QColor outline = kInk, double outlineWidth = 4.0);

// Vertical gradient fill of a rectangle.
void Gradient(QPainter& p, QRectF rect, QColor top, QColor bottom);

// A five-pointed star.
QPainterPath Star(QPointF centre, double outer, double inner);
QPainterPath Heart(QPointF centre, double size);

QColor Mix(QColor a, QColor b, double t);

}  // namespace zarnok
