#pragma once
// Writes pictures as 8-bit palettized Windows bitmaps. Palette entry 0 is the
// engine's transparent colour RGB(200,200,200); no other entry may equal it.

#include <QImage>
#include <QString>

namespace zarnok {

inline constexpr QRgb kKeyColour = qRgb(200, 200, 200);

// Pixels with alpha below one half become the transparent colour, all others
// are made fully opaque (their colour taken without the alpha), so that
// sprite edges are hard and never blend into the key colour.
QImage HardenEdges(const QImage& image);

// Quantizes `image` (after HardenEdges) to at most 256 colours with median cut,
// keeps the key colour exact, and writes a bottom-up, uncompressed 8-bit BMP.
bool WriteBitmap8(const QImage& image, const QString& path);

}  // namespace zarnok
