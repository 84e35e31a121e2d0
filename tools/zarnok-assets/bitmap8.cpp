/*
 * Turns a picture into an 8-bit palettized BMP whose palette entry 0 is the transparent key
 * colour. HardenEdges first makes every pixel either the key or fully opaque. WriteBitmap8 then
 * counts the non-key colours, has MedianCut reduce them to at most 255 palette colours, maps each
 * distinct colour to its nearest entry, and writes the headers, a 256-entry palette and the rows
 * bottom first. The bytes go through QSaveFile, so the target file is replaced only if commit
 * succeeds.
 */
#include "bitmap8.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace zarnok {
namespace {

// One distinct colour and how many pixels have it.
struct ColourCount {
    QRgb colour;
    long long count;
};

int Channel(QRgb c, int axis) {
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// A group of colours for MedianCut to split; each box it builds holds at least one colour.
struct Box {
    std::vector<ColourCount> colours;
    // Spread of one channel (0 red, 1 green, 2 blue) across the box.
    int Range(int axis) const {
        int lo = 255, hi = 0;
        for (const auto& c : colours) {
            lo = std::min(lo, Channel(c.colour, axis));
            hi = std::max(hi, Channel(c.colour, axis));
        }
        return hi - lo;
    }
    long long Weight() const {
        long long w = 0;
        for (const auto& c : colours) w += c.count;
        return w;
    }
    // The average colour, weighted by pixel count and rounded to the nearest integer.
    QRgb Mean() const {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto& c : colours) {
            r += qRed(c.colour) * double(c.count);
            g += qGreen(c.colour) * double(c.count);
            b += qBlue(c.colour) * double(c.count);
            n += double(c.count);
        }
        return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
    }
};

// If there are no more distinct colours than wanted, they are returned exactly. Otherwise boxes
// are split until there are `wanted` of them or no box has two colours left, and each box gives
// its mean as one palette colour.
std::vector<QRgb> MedianCut(std::vector<ColourCount> colours, int wanted) {
    std::vector<QRgb> palette;
    if (static_cast<int>(colours.size()) <= wanted) {
        for (const auto& c : colours) palette.push_back(c.colour);
        return palette;
    }
    std::vector<Box> boxes{Box{std::move(colours)}};
    while (static_cast<int>(boxes.size()) < wanted) {
        // Split the box whose widest channel, weighted by its pixel count, is largest.
        int best = -1;
        double bestScore = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2) continue;
            int range = std::max({boxes[i].Range(0), boxes[i].Range(1), boxes[i].Range(2)});
            // The widest range times the square root of the pixel count, so both spread and pixel
            // count decide which box splits.
            double score = range * std::sqrt(double(boxes[i].Weight()));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0) break;
        Box box = std::move(boxes[best]);
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (box.Range(a) > box.Range(axis)) axis = a;
        }
        std::sort(box.colours.begin(), box.colours.end(), [axis](const auto& x, const auto& y) {
            return Channel(x.colour, axis) < Channel(y.colour, axis);
        });
        long long half = box.Weight() / 2, run = 0;
        size_t cut = 1;
        // cut stays between 1 and size - 1, so both halves keep at least one colour. With counts
        // 5, 1, 1, 1 the half is 4, and the first colour alone reaches it, giving cut = 1.
        for (; cut < box.colours.size() - 1; ++cut) {
            run += box.colours[cut - 1].count;
            if (run >= half) break;
        }
        Box low{{box.colours.begin(), box.colours.begin() + long(cut)}};
        Box high{{box.colours.begin() + long(cut), box.colours.end()}};
        boxes[best] = std::move(low);
        boxes.push_back(std::move(high));
    }
    for (const auto& box : boxes) palette.push_back(box.Mean());
    return palette;
}

// Little-endian, as BMP header fields are.
void Put16(QByteArray& out, uint32_t v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

QImage HardenEdges(const QImage& image) {
    // Without an alpha channel nothing is remapped, so pixels that already equal the key stay
    // transparent.
    if (!image.hasAlphaChannel()) {
        return image.convertToFormat(QImage::Format_RGB32);  // already hard: keys stay keys
    }
    // Non-premultiplied, so the channels read below are the true colour.
    QImage in = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            const QRgb p = from[x];
            if (qAlpha(p) < 128) {
                to[x] = kKeyColour;
                continue;
            }
            QRgb c = qRgb(qRed(p), qGreen(p), qBlue(p));
            // 198, not 200, so no opaque pixel can turn transparent.
            if (c == kKeyColour) c = qRgb(198, 198, 198);  // opaque pixels never take the key
            to[x] = c;
        }
    }
    return out;
}

bool WriteBitmap8(const QImage& source, const QString& path) {
    const QImage image = HardenEdges(source);
    std::map<QRgb, long long> histogram;
    bool hasKey = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & 0xFFFFFF;
            // Key pixels are kept out of the count, so they only ever use entry 0.
            if (c == (kKeyColour & 0xFFFFFF)) {
                hasKey = true;
                continue;
            }
            ++histogram[c];
        }
    }
    (void)hasKey;
    std::vector<ColourCount> colours;
    for (const auto& [c, n] : histogram) colours.push_back({c | 0xFF000000u, n});
    // Entry 0 is the key, and median cut adds at most 255 more, so the palette never exceeds 256
    // entries.
    std::vector<QRgb> palette{kKeyColour};
    for (QRgb c : MedianCut(std::move(colours), 255)) {
        // A box mean can land on the key even when no pixel had that colour; 201 keeps the entry
        // distinct from the key.
        if ((c & 0xFFFFFF) == (kKeyColour & 0xFFFFFF)) c = qRgb(201, 201, 201);
        palette.push_back(c);
    }
    // Nearest palette entry for every distinct colour (the key maps to 0 only).
    std::map<QRgb, uint8_t> index;
    for (const auto& [c, n] : histogram) {
        (void)n;
        int best = 1;
        long bestDistance = -1;
        // The search starts at entry 1, so no opaque colour maps to the key. The distance weights
        // green 4, red 3 and blue 2.
        for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
            const long dr = qRed(c) - qRed(palette[i]);
            const long dg = qGreen(c) - qGreen(palette[i]);
            const long db = qBlue(c) - qBlue(palette[i]);
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        index[c] = uint8_t(best);
    }
    const int w = image.width(), h = image.height();
    // Rows are padded to a multiple of four bytes: a width of 45 gives 48.
    const uint32_t rowBytes = (uint32_t(w) + 3) / 4 * 4;
    const uint32_t paletteBytes = 256 * 4;
    // A 14-byte file header, a 40-byte info header and a 1024-byte palette place the pixels at
    // byte 1078.
    const uint32_t pixelsAt = 14 + 40 + paletteBytes;
    QByteArray out;
    out.append("BM");
    Put32(out, pixelsAt + rowBytes * uint32_t(h));
    Put32(out, 0);
    Put32(out, pixelsAt);
    Put32(out, 40);
    Put32(out, uint32_t(w));
    // A positive height means the rows are stored bottom first, which is why the pixel loop runs
    // from h - 1 down.
    Put32(out, uint32_t(h));
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);  // no compression
    Put32(out, rowBytes * uint32_t(h));
    // 2835 pixels a metre is about 72 dots an inch.
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : qRgb(0, 0, 0);
        // Each entry is stored as blue, green, red, 0; unused entries are black.
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x] & 0xFFFFFF;
            out.append(c == (kKeyColour & 0xFFFFFF) ? char(0) : char(index[c]));
        }
        for (uint32_t pad = uint32_t(w); pad < rowBytes; ++pad) out.append(char(0));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(out);
    return file.commit();
}

}  // namespace zarnok
