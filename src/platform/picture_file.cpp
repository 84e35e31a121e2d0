/*
 * Loads picture files through the file layer into surfaces, and writes surfaces out as 24-bit
 * bitmaps or PNG files. A load reads the whole file, names its kind from its first bytes, refuses
 * it when FindPictureFault finds a structural fault, and only then lets Qt decode it into a
 * surface. Each refusal is reported once with the file's display path and yields null.
 */
#include "platform/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <string>

#include "base/atomic_file.h"
#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "platform/picture_check.h"

namespace quibbo {
namespace {

void ReportUnreadable(std::string_view path, const std::string& why) {
    ReportProblem("the picture " + Files().DisplayPath(path) + " cannot be read: " + why);
}

const char* QtFormatFor(PictureKind kind) {
    switch (kind) {
        case PictureKind::Bitmap:
            return "bmp";
        case PictureKind::Jpeg:
            return "jpeg";
        case PictureKind::Gif:
            return "gif";
        case PictureKind::Unknown:
            break;
    }
    // Load never reaches here with Unknown, since FindPictureFault refuses that kind before
    // decoding.
    return "";
}

std::shared_ptr<Surface> ToSurface(const QImage& decoded) {
    // Converting to RGB32 first gives every source depth the same one-word-per-pixel rows, so each
    // row is copied word by word whatever the file held.
    const QImage image = decoded.convertToFormat(QImage::Format_RGB32);
    auto surface = std::make_shared<Surface>(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const PixelValue*>(image.constScanLine(y));
        PixelValue* to = surface->MutableRow(y);
        for (int x = 0; x < image.width(); ++x) {
            to[x] = from[x] & kPixelColorBits;
        }
    }
    return surface;
}

enum class Accept { AnyPicture, BitmapsOnly };

std::shared_ptr<Surface> Load(std::string_view path, Accept accept) {
    const std::optional<std::string> bytes = Files().ReadFile(path);
    if (!bytes) {
        ReportUnreadable(path, "there is no such file");
        return nullptr;
    }
    const PictureKind kind = DetectPictureKind(*bytes);
    if (accept == Accept::BitmapsOnly && kind != PictureKind::Bitmap) {
        ReportUnreadable(path, "it is not a Windows bitmap");
        return nullptr;
    }
    // The structural check runs before Qt sees the bytes, so a cut-short file is refused rather
    // than decoded into a partial picture.
    if (const auto fault = FindPictureFault(*bytes)) {
        ReportUnreadable(path, *fault);
        return nullptr;
    }
    // fromRawData does not copy, so this relies on bytes staying alive until the function returns,
    // after the reader is done.
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the detected kind rather than from Qt's own guess.
    // setAutoTransform(false) keeps orientation metadata from rotating or flipping the picture.
    QImageReader reader(&buffer, QtFormatFor(kind));
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        ReportUnreadable(path, reader.errorString().toStdString());
        return nullptr;
    }
    return ToSurface(image);
}

void PutLe16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutLe32(std::string& out, std::uint32_t value) {
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

}  // namespace

std::shared_ptr<Surface> LoadPictureFile(std::string_view path) {
    return Load(path, Accept::AnyPicture);
}

std::shared_ptr<Surface> LoadBitmapFile(std::string_view path) {
    return Load(path, Accept::BitmapsOnly);
}

std::shared_ptr<Bitmap> LoadImageA(std::string_view path) {
    auto surface = LoadBitmapFile(path);
    return surface ? std::make_shared<Bitmap>(std::move(surface), BitmapFormat::Color) : nullptr;
}

std::string EncodeBitmapFile(const Surface& surface) {
    // Three bytes per pixel, padded to a multiple of four: width 5 gives 15 bytes, stored as 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(surface.width()) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(surface.height());
    constexpr std::uint32_t kHeaders = 14 + 40;
    std::string out;
    out.reserve(kHeaders + pixelBytes);
    out += "BM";
    // The header holds the file size, a reserved zero and the pixel offset 54. The 40-byte info
    // header then gives the sides, one plane, 24 bits, no compression, the pixel byte count, the
    // resolution in pixels per metre and zero palette counts.
    PutLe32(out, kHeaders + pixelBytes);
    PutLe32(out, 0);
    PutLe32(out, kHeaders);
    PutLe32(out, 40);
    PutLe32(out, static_cast<std::uint32_t>(surface.width()));
    PutLe32(out, static_cast<std::uint32_t>(surface.height()));  // bottom row first
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);
    PutLe32(out, pixelBytes);
    PutLe32(out, 3780);  // 96 pixels per inch
    PutLe32(out, 3780);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // The height is written as positive, so rows go out bottom first. Each pixel's low byte goes
    // first, which 24-bit bitmap data reads as blue, then green, then red, and resize adds the
    // zero padding.
    for (int y = surface.height() - 1; y >= 0; --y) {
        const PixelValue* row = surface.Row(y);
        const std::size_t start = out.size();
        for (int x = 0; x < surface.width(); ++x) {
            out.push_back(static_cast<char>(row[x] & 0xFF));
            out.push_back(static_cast<char>((row[x] >> 8) & 0xFF));
            out.push_back(static_cast<char>((row[x] >> 16) & 0xFF));
        }
        out.resize(start + rowBytes, '\0');
    }
    return out;
}

bool SavePictureFile(std::string_view path, const Surface& surface) {
    return Files().WriteFile(path, EncodeBitmapFile(surface));
}

bool SavePngFile(const std::filesystem::path& hostPath, const Surface& surface) {
    QImage image(surface.width(), surface.height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y) {
        auto* to = reinterpret_cast<PixelValue*>(image.scanLine(y));
        const PixelValue* from = surface.Row(y);
        for (int x = 0; x < surface.width(); ++x) {
            to[x] = from[x] | 0xFF000000u;  // opaque
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        ReportProblem("cannot encode a PNG picture for " + hostPath.string());
        return false;
    }
    // The file is written straight to the host path rather than through the file layer.
    return WriteFileAtomically(
        hostPath, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quibbo
