/*
 * Refuses a picture file whose structure is broken before any decoder sees it. FindPictureFault
 * picks a checker by the first bytes. Each checker walks headers, markers or blocks through a
 * bounds-checked ByteReader, sends every claimed size through CheckSize, and answers kTruncated
 * wherever a length or offset points past the data. The first fault found comes back as a
 * sentence, or nothing once the file reaches its proper end.
 */
#include "platform/picture_check.h"

#include <cstdint>
#include <cstdlib>

namespace quibbo {
namespace {

// Little- and big-endian reads that fail past the end instead of reading it.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    // The offset is tested first so that size minus offset cannot wrap; adding offset and count
    // instead could overflow for a huge count read from the file.
    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    // Does no check of its own: every read through Byte, Le16, Le32 or Be16 needs a passing Has
    // over its bytes first.
    std::uint32_t Byte(std::size_t offset) const {
        return static_cast<std::uint8_t>(m_bytes[offset]);
    }
    std::uint32_t Le16(std::size_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
    std::uint32_t Le32(std::size_t offset) const {
        return Le16(offset) | Le16(offset + 2) << 16;
    }
    std::uint32_t Be16(std::size_t offset) const { return Byte(offset) << 8 | Byte(offset + 1); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::string_view m_bytes;
};

// Each side is bounded before the product is taken, so the product stays under 2^28 and cannot
// overflow. For example, 10000 by 5000 passes the side test but is refused for its 50 million
// pixels.
std::optional<std::string> CheckSize(long long width, long long height) {
    if (width <= 0 || height <= 0) {
        return "it claims an empty picture";
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels) {
        return "it claims a picture of " + std::to_string(width) + " by " +
               std::to_string(height) + " pixels, too large";
    }
    return std::nullopt;
}

const std::string kTruncated = "it ends early (the file is cut short)";

// Walks run-length data to its end-of-picture mark (or the end of its last
// row); the decoder would take a stream cut short without complaint.
bool RunLengthDataIsWhole(const ByteReader& in, std::size_t at, long long height, bool fourBit) {
    long long rows = 0;
    // A pair with a nonzero count is a run and is skipped. A zero count makes the second byte an
    // escape: 0 ends a row, 1 ends the picture, 2 is a move with two more bytes, and any other
    // value is that many literal pixels padded to an even byte count. In four-bit data, 5 pixels
    // take 3 bytes, padded to 4.
    while (in.Has(at, 2)) {
        const std::uint32_t count = in.Byte(at);
        const std::uint32_t code = in.Byte(at + 1);
        at += 2;
        if (count != 0) {
            continue;
        }
        if (code == 0) {
            ++rows;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            at += 2;
        } else {
            const std::size_t bytes = fourBit ? (code + 1) / 2 : code;
            at += (bytes + 1) / 2 * 2;
        }
    }
    // Without an end mark, the data must stop exactly at the file's end with at least every row
    // closed. A literal run reaching past the end leaves at beyond size, so the check fails.
    return at == in.size() && rows >= height;
}

std::optional<std::string> CheckBitmap(const ByteReader& in) {
    if (!in.Has(0, 18)) {
        return kTruncated;
    }
    const std::uint32_t pixelsAt = in.Le32(10);
    const std::uint32_t headerSize = in.Le32(14);
    long long width = 0;
    long long height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
    // A 12-byte header has unsigned 16-bit sides and no compression field. A header of 40 bytes or
    // more has signed 32-bit sides, and a negative height, which marks rows stored top-down, is
    // taken by its magnitude.
    if (headerSize == 12) {
        if (!in.Has(14, 12)) {
            return kTruncated;
        }
        width = in.Le16(18);
        height = in.Le16(20);
        bitCount = in.Le16(24);
    } else if (headerSize >= 40) {
        if (!in.Has(14, 40)) {
            return kTruncated;
        }
        width = static_cast<std::int32_t>(in.Le32(18));
        height = std::llabs(static_cast<std::int32_t>(in.Le32(22)));
        bitCount = in.Le16(28);
        compression = in.Le32(30);
    } else {
        return "its header is of an unknown kind";
    }
    if (auto fault = CheckSize(width, height)) {
        return fault;
    }
    const bool depthKnown = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                            bitCount == 24 || bitCount == 32;
    if (!depthKnown || compression > 3) {
        return "its pixel format is not one a Windows bitmap can have";
    }
    if (pixelsAt >= in.size()) {
        return kTruncated;
    }
    if (compression == 1 || compression == 2) {
        return RunLengthDataIsWhole(in, pixelsAt, height, compression == 2)
                   ? std::nullopt
                   : std::optional<std::string>(kTruncated);
    }
    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12
    // bytes. CheckSize has already bounded the width, so these products stay small.
    const long long rowBytes = (width * bitCount + 31) / 32 * 4;
    if (static_cast<long long>(in.size()) - pixelsAt < rowBytes * height) {
        return kTruncated;
    }
    return std::nullopt;
}

// The start-of-frame range, less 0xC4, 0xC8 and 0xCC, which share it but start no frame.
bool IsStartOfFrame(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
           marker != 0xCC;
}

// Walks the markers to the end-of-image marker; the scan data between them
// holds no 0xFF byte that is not followed by 0 or a restart marker.
std::optional<std::string> CheckJpeg(const ByteReader& in) {
    std::size_t at = 2;
    bool sawFrame = false;
    for (;;) {
        if (!in.Has(at, 2)) {
            return kTruncated;
        }
        if (in.Byte(at) != 0xFF) {
            return "its markers are damaged";
        }
        // Leaves at on the last 0xFF before the marker byte.
        while (in.Has(at + 1, 1) && in.Byte(at + 1) == 0xFF) {
            ++at;  // fill bytes
        }
        if (!in.Has(at, 2)) {
            return kTruncated;
        }
        const std::uint32_t marker = in.Byte(at + 1);
        at += 2;
        if (marker == 0xD9) {
            return sawFrame ? std::nullopt : std::optional<std::string>("it holds no picture");
        }
        // Restart markers and 0x01 have no length field. Every other marker has a big-endian
        // length counting its own two bytes, so a value below 2 is damage.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            continue;
        }
        if (!in.Has(at, 2) || in.Be16(at) < 2 || !in.Has(at, in.Be16(at))) {
            return kTruncated;
        }
        if (IsStartOfFrame(marker)) {
            // Seven bytes cover the length, precision, height and width, so CheckSize gets the
            // width from at+5 and the height from at+3.
            if (!in.Has(at, 7)) {
                return kTruncated;
            }
            if (auto fault = CheckSize(in.Be16(at + 5), in.Be16(at + 3))) {
                return fault;
            }
            sawFrame = true;
        }
        at += in.Be16(at);
        // Entropy-coded data follows the start-of-scan header and is skipped up to the next real
        // marker; 0xFF 0x00 (a stuffed byte) and 0xFF 0xD0..0xD7 (a restart) are passed over. Data
        // that runs out instead ends in kTruncated at the top of the loop.
        if (marker == 0xDA) {
            while (in.Has(at, 2) &&
                   !(in.Byte(at) == 0xFF && in.Byte(at + 1) != 0 &&
                     !(in.Byte(at + 1) >= 0xD0 && in.Byte(at + 1) <= 0xD7))) {
                ++at;
            }
        }
    }
}

// Skips a chain of data sub-blocks; the position after the terminator, or 0 when cut short.
std::size_t SkipSubBlocks(const ByteReader& in, std::size_t at) {
    // Each sub-block is a length byte followed by that many bytes, and a zero length ends the
    // chain. 0 is never a real result, since a found terminator gives at least 1.
    while (in.Has(at, 1)) {
        const std::size_t length = in.Byte(at);
        if (length == 0) {
            return at + 1;
        }
        at += 1 + length;
    }
    return 0;
}

std::optional<std::string> CheckGif(const ByteReader& in) {
    if (!in.Has(0, 13)) {
        return kTruncated;
    }
    if (auto fault = CheckSize(in.Le16(6), in.Le16(8))) {
        return fault;
    }
    // The 13-byte header holds the signature, the screen width at 6, the height at 8 and a flags
    // byte at 10. When the flags' top bit is set, a colour table of 3 << (n + 1) bytes follows,
    // where n is the low three bits: n = 7 gives 768.
    std::size_t at = 13;
    if (in.Byte(10) & 0x80) {
        at += 3u << ((in.Byte(10) & 7) + 1);
    }
    bool sawImage = false;
    for (;;) {
        if (!in.Has(at, 1)) {
            return kTruncated;
        }
        const std::uint32_t block = in.Byte(at);
        if (block == 0x3B) {
            return sawImage ? std::nullopt : std::optional<std::string>("it holds no picture");
        }
        if (block == 0x21) {
            at = in.Has(at, 2) ? SkipSubBlocks(in, at + 2) : 0;
        } else if (block == 0x2C) {
            // This covers the ten-byte image descriptor plus the LZW code size byte after it. The
            // sides sit at 5 and 7 and the flags at 9, and the local colour table follows the same
            // rule as the global one.
            if (!in.Has(at, 11)) {
                return kTruncated;
            }
            if (auto fault = CheckSize(in.Le16(at + 5), in.Le16(at + 7))) {
                return fault;
            }
            const std::uint32_t flags = in.Byte(at + 9);
            at += 10;
            if (flags & 0x80) {
                at += 3u << ((flags & 7) + 1);
            }
            at = in.Has(at, 1) ? SkipSubBlocks(in, at + 1) : 0;  // after the LZW code size
            sawImage = true;
        } else {
            return "its blocks are damaged";
        }
        if (at == 0) {
            return kTruncated;
        }
    }
}

}  // namespace

PictureKind DetectPictureKind(std::string_view bytes) {
    // substr of a shorter view just yields fewer bytes, so short or empty input compares unequal
    // and ends as Unknown without reading past the end.
    if (bytes.substr(0, 2) == "BM") {
        return PictureKind::Bitmap;
    }
    if (bytes.substr(0, 3) == "\xFF\xD8\xFF") {
        return PictureKind::Jpeg;
    }
    if (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a") {
        return PictureKind::Gif;
    }
    return PictureKind::Unknown;
}

std::optional<std::string> FindPictureFault(std::string_view bytes) {
    const ByteReader in(bytes);
    switch (DetectPictureKind(bytes)) {
        case PictureKind::Bitmap:
            return CheckBitmap(in);
        case PictureKind::Jpeg:
            return CheckJpeg(in);
        case PictureKind::Gif:
            return CheckGif(in);
        case PictureKind::Unknown:
            break;
    }
    return "it is not a Windows bitmap, JPEG or GIF picture";
}

}  // namespace quibbo
