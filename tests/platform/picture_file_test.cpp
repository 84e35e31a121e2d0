/*
 * Exercises the picture loaders and the bitmap saver on files built here byte by byte: BMPs of
 * every depth, compression and header form, a hand-packed GIF, and a JPEG written through Qt.
 * Every made picture draws the same 7 by 3 pattern from ColourIndex and kPalette, so
 * ExpectPalettePicture can check any loaded Surface pixel by pixel within a per-case tolerance.
 * BrokenPictures takes a good file, damages one field or cuts it short, and requires no picture
 * and exactly one diagnostic naming the file.
 */
#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/file_layer_fixture.h"

namespace quibbo {
namespace {

// --- Pictures made here, byte by byte ---------------------------------------------------

constexpr int kWidth = 7;  // odd, so rows carry padding
constexpr int kHeight = 3;
const std::vector<ColorRef> kPalette{RGB(248, 0, 0), RGB(0, 248, 0), RGB(0, 0, 248),
                                     RGB(200, 200, 200)};

// Picks the palette entry for a pixel; at x=3, y=1 with 4 colours it gives (3+2)%4 = 1, green.
int ColourIndex(int x, int y, int colours) {
    return (x + 2 * y) % colours;
}

// Appends the value little-endian, low byte first, as BMP and GIF fields are stored.
void Put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(std::string& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Each kind stores the same pixels one way: packed palette indices, run-length encoded indices,
// 16-bit 5-5-5 or masked 5-6-5, 24 bits bottom-up or top-down, 32 bits, or 24 bits under the short
// core header.
enum class BmpKind { Bits1, Bits4, Bits8, Rle4, Rle8, Bits16, Bits16_565, Bits24, Bits24TopDown, Bits32, Core24 };

struct BmpCase {
    const char* name;
    BmpKind kind;
    int colours;    // how many of the palette the picture uses
    int tolerance;  // per channel
};

// Builds one stored row; packed rows are padded with zeros to a multiple of four bytes, RLE rows
// are not.
std::string PixelRowBytes(const BmpCase& c, int y) {
    std::string row;
    auto index = [&](int x) { return ColourIndex(x, y, c.colours); };
    auto colour = [&](int x) { return kPalette[index(x)]; };
    switch (c.kind) {
        case BmpKind::Bits1:
        case BmpKind::Bits4:
        case BmpKind::Bits8: {
            const int bits = c.kind == BmpKind::Bits1 ? 1 : c.kind == BmpKind::Bits4 ? 4 : 8;
            unsigned accumulator = 0;
            int filled = 0;
            for (int x = 0; x < kWidth; ++x) {
                // Pixels shift in from the right, so the leftmost pixel ends up in the high bits
                // of its byte.
                accumulator = (accumulator << bits) | index(x);
                filled += bits;
                if (filled == 8) {
                    row.push_back(static_cast<char>(accumulator));
                    accumulator = 0;
                    filled = 0;
                }
            }
            // With 7 pixels a 1-bit row fills only 7 bits and a 4-bit row leaves half a byte, so
            // the partial byte is shifted up to keep its pixels at the top.
            if (filled) {
                row.push_back(static_cast<char>(accumulator << (8 - filled)));
            }
            break;
        }
        case BmpKind::Rle4:
            for (int x = 0; x < kWidth; ++x) {
                // Each pixel is an encoded run of length 1; a 4-bit run takes its pixel from the
                // high nibble.
                row += {'\x01', static_cast<char>(index(x) << 4)};
            }
            // Every row ends with the end-of-line escape 0,0 and skips padding: 7 runs give 16
            // bytes per row.
            return row + std::string("\0\0", 2);
        case BmpKind::Rle8:
            for (int x = 0; x < kWidth; ++x) {
                row += {'\x01', static_cast<char>(index(x))};
            }
            return row + std::string("\0\0", 2);
        case BmpKind::Bits16:
        case BmpKind::Bits16_565:
            for (int x = 0; x < kWidth; ++x) {
                const ColorRef k = colour(x);
                // Bits16 puts 5 bits per channel at bits 10, 5 and 0; 565 gives green 6 bits.
                // Channel 200 keeps only 25 in 5 bits, so the loaded value depends on how the
                // loader widens it back, which the tolerance of 7 allows for.
                const unsigned value = c.kind == BmpKind::Bits16
                    ? (GetRValue(k) >> 3) << 10 | (GetGValue(k) >> 3) << 5 | GetBValue(k) >> 3
                    : (GetRValue(k) >> 3) << 11 | (GetGValue(k) >> 2) << 5 | GetBValue(k) >> 3;
                Put16(row, value);
            }
            break;
        case BmpKind::Bits24:
        case BmpKind::Bits24TopDown:
        case BmpKind::Core24:
        case BmpKind::Bits32:
            for (int x = 0; x < kWidth; ++x) {
                const ColorRef k = colour(x);
                // Stored blue, green, red; 7 pixels make 21 bytes, padded to 24.
                row += {static_cast<char>(GetBValue(k)), static_cast<char>(GetGValue(k)),
                        static_cast<char>(GetRValue(k))};
                if (c.kind == BmpKind::Bits32) {
                    // The fourth byte is not zero, so the loader must ignore it:
                    // ExpectPalettePicture requires a zero top byte.
                    row.push_back('\x7F');
                }
            }
            break;
    }
    // Rounds up to four bytes: a 1-bit row of 1 byte becomes 4, a 16-bit row of 14 becomes 16.
    row.resize((row.size() + 3) / 4 * 4, '\0');
    return row;
}

std::string MakeBmp(const BmpCase& c) {
    const bool rle = c.kind == BmpKind::Rle4 || c.kind == BmpKind::Rle8;
    const bool topDown = c.kind == BmpKind::Bits24TopDown;
    std::string pixels;
    for (int i = 0; i < kHeight; ++i) {
        // Rows are stored bottom row first unless the picture is top-down, which the header marks
        // with a negative height.
        pixels += PixelRowBytes(c, topDown ? i : kHeight - 1 - i);
    }
    if (rle) {
        // The end-of-bitmap escape 0,1 closes RLE data.
        pixels += std::string("\0\1", 2);
    }
    const std::map<BmpKind, int> depths{{BmpKind::Bits1, 1},  {BmpKind::Bits4, 4},
                                        {BmpKind::Rle4, 4},   {BmpKind::Bits8, 8},
                                        {BmpKind::Rle8, 8},   {BmpKind::Bits16, 16},
                                        {BmpKind::Bits16_565, 16}, {BmpKind::Bits32, 32}};
    // Kinds missing from the map, the 24-bit ones, default to 24 bits.
    const int bits = depths.count(c.kind) ? depths.at(c.kind) : 24;
    std::string palette;
    // Indexed depths get a full table of 2^bits entries in blue, green, red, zero order, cycling
    // the four colours: 1-bit has red and green, 8-bit repeats the four 64 times.
    if (bits <= 8) {
        for (int i = 0; i < (1 << bits); ++i) {
            const ColorRef k = kPalette[i % kPalette.size()];
            palette += {static_cast<char>(GetBValue(k)), static_cast<char>(GetGValue(k)),
                        static_cast<char>(GetRValue(k)), '\0'};
        }
    }
    std::string header;
    // The 12-byte core header holds 16-bit width and height, planes and depth, and has no
    // compression field.
    if (c.kind == BmpKind::Core24) {
        Put32(header, 12);
        Put16(header, kWidth);
        Put16(header, kHeight);
        Put16(header, 1);
        Put16(header, 24);
    } else {
        // The 40-byte info header: width, height, planes, depth, compression, image size, two
        // resolution fields and two zero colour counts.
        Put32(header, 40);
        Put32(header, kWidth);
        // unsigned(-3) carries the two's-complement bit pattern of -3, marking rows stored top to
        // bottom.
        Put32(header, topDown ? static_cast<unsigned>(-kHeight) : kHeight);
        Put16(header, 1);
        Put16(header, bits);
        // Compression 1 is RLE8, 2 is RLE4, 3 is bit fields and 0 is none.
        const unsigned compression = c.kind == BmpKind::Rle8 ? 1 : c.kind == BmpKind::Rle4 ? 2
                                     : c.kind == BmpKind::Bits16_565 ? 3 : 0;
        Put32(header, compression);
        Put32(header, static_cast<unsigned>(pixels.size()));
        Put32(header, 2835);
        Put32(header, 2835);
        Put32(header, 0);
        Put32(header, 0);
        // The red, green and blue masks for 565 follow the header, so they go into the palette
        // string that sits between header and pixels.
        if (compression == 3) {
            Put32(palette, 0xF800);
            Put32(palette, 0x07E0);
            Put32(palette, 0x001F);
        }
    }
    // Pixel data starts after the 14-byte file header, the header and the table; for bits24 that
    // is 14 + 40 = 54, and the file is 54 + 3 * 24 = 126 bytes.
    const unsigned offset = 14 + header.size() + palette.size();
    std::string file = "BM";
    // File header: total size, a reserved zero, then the pixel offset.
    Put32(file, offset + pixels.size());
    Put32(file, 0);
    Put32(file, offset);
    return file + header + palette + pixels;
}

// A GIF whose LZW stream sends a clear code before every second pixel, so
// codes stay 3 bits wide and no compression is needed to write it.
std::string MakeGif() {
    std::string file = "GIF89a";
    // The logical screen's width and height follow the signature.
    Put16(file, kWidth);
    Put16(file, kHeight);
    file += {'\xF1', '\0', '\0'};  // global table of 4 colours
    for (const ColorRef k : kPalette) {
        file += {static_cast<char>(GetRValue(k)), static_cast<char>(GetGValue(k)),
                 static_cast<char>(GetBValue(k))};
    }
    // Image separator 0x2C, then a position of 0,0.
    file += {'\x2C', 0, 0, 0, 0};
    Put16(file, kWidth);
    Put16(file, kHeight);
    file += {'\0', '\2'};  // no local table; LZW code size 2
    std::string data;
    unsigned bits = 0;
    int count = 0;
    // Packs 3-bit codes least significant bit first and flushes each full byte.
    auto put = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            data.push_back(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // With code size 2 the clear code is 4 and the end code 5; after a clear, only the second
    // pixel code adds an entry, number 6, so the next free entry stays below 8.
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (i % 2 == 0) {
            put(4);
        }
        put(ColourIndex(i % kWidth, i / kWidth, 4));
    }
    // 21 pixels, 11 clears and the end code make 33 codes, 99 bits: 12 full bytes plus 3 bits
    // flushed here.
    put(5);
    if (count) {
        data.push_back(static_cast<char>(bits & 0xFF));
    }
    // The 13 data bytes fit one sub-block with a single length byte, followed by the zero
    // terminator and the trailer 0x3B.
    file.push_back(static_cast<char>(data.size()));
    return file + data + std::string("\0\x3B", 2);
}

std::string MakeJpeg() {
    // Each palette cell fills an 8 by 8 block, matching JPEG's blocks, and quality 100 keeps the
    // colours close.
    QImage image(kWidth * 8, kHeight * 8, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const ColorRef k = kPalette[ColourIndex(x / 8, y / 8, 4)];
            image.setPixel(x, y, qRgb(GetRValue(k), GetGValue(k), GetBValue(k)));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 100));
    return bytes.toStdString();
}

// --- Tests ------------------------------------------------------------------------------

class PictureFiles : public testing::FileLayerFixture {
protected:
    // Checks size, that every checked pixel's top byte is zero, and that each channel lies within
    // tolerance of the pattern; with scale 8 only block centres such as (4,4) are checked. ASSERT
    // here leaves only this helper, so the caller carries on after a size failure.
    void ExpectPalettePicture(const Surface& picture, int colours, int tolerance, int scale = 1) {
        ASSERT_EQ(picture.width(), kWidth * scale);
        ASSERT_EQ(picture.height(), kHeight * scale);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // A scaled picture is a JPEG: its colours bleed at block edges.
                if (scale > 1 && (x % scale != scale / 2 || y % scale != scale / 2)) {
                    continue;
                }
                const ColorRef want = kPalette[ColourIndex(x / scale, y / scale, colours)];
                const PixelValue got = picture.Pixel(x, y);
                EXPECT_EQ(got >> 24, 0u);
                const ColorRef have = PixelToColor(got);
                EXPECT_LE(std::abs(GetRValue(have) - GetRValue(want)), tolerance) << x << "," << y;
                EXPECT_LE(std::abs(GetGValue(have) - GetGValue(want)), tolerance) << x << "," << y;
                EXPECT_LE(std::abs(GetBValue(have) - GetBValue(want)), tolerance) << x << "," << y;
            }
        }
    }
};

class BitmapDepths : public PictureFiles, public ::testing::WithParamInterface<BmpCase> {};

TEST_P(BitmapDepths, LoadWithTheirColours) {
    const BmpCase& c = GetParam();
    install.Write("Info/pic.bmp", MakeBmp(c));
    // Written in lower case and opened as PIC.bmp, so the lookup must ignore case.
    const auto picture = LoadBitmapFile("\\Info\\PIC.bmp");
    ASSERT_TRUE(picture) << diagnostics.at(0);
    ExpectPalettePicture(*picture, c.colours, c.tolerance);
    EXPECT_FALSE(picture->ColorKey().has_value());
    EXPECT_TRUE(diagnostics.empty());
}

// bits1 uses just 2 colours because its table holds two entries; the 16-bit cases allow 7 per
// channel for the low bits they drop.
INSTANTIATE_TEST_SUITE_P(
    Depths, BitmapDepths,
    ::testing::Values(BmpCase{"bits1", BmpKind::Bits1, 2, 0}, BmpCase{"bits4", BmpKind::Bits4, 4, 0},
                      BmpCase{"bits8", BmpKind::Bits8, 4, 0}, BmpCase{"rle4", BmpKind::Rle4, 4, 0},
                      BmpCase{"rle8", BmpKind::Rle8, 4, 0}, BmpCase{"bits16", BmpKind::Bits16, 4, 7},
                      BmpCase{"bits16_565", BmpKind::Bits16_565, 4, 7},
                      BmpCase{"bits24", BmpKind::Bits24, 4, 0},
                      BmpCase{"bits24_top_down", BmpKind::Bits24TopDown, 4, 0},
                      BmpCase{"bits32", BmpKind::Bits32, 4, 0}, BmpCase{"core24", BmpKind::Core24, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFiles, LoadGifAndJpeg) {
    install.Write("photos/face.gif", MakeGif());
    install.Write("photos/face.jpg", MakeJpeg());
    const auto gif = LoadPictureFile("\\photos\\face.gif");
    ASSERT_TRUE(gif);
    // The GIF is lossless, so its tolerance is 0; the JPEG gets 12 and is sampled at block
    // centres.
    ExpectPalettePicture(*gif, 4, 0);
    const auto jpeg = LoadPictureFile("\\photos\\face.jpg");
    ASSERT_TRUE(jpeg);
    ExpectPalettePicture(*jpeg, 4, 12, 8);
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(PictureFiles, SaveAs24BitBitmapsThatLoadBackTheSame) {
    auto picture = std::make_shared<Surface>(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Alpha 0xFF with red x*40, green y*90 and blue x+y; at (2,1) that is 80, 90, 3.
            picture->MutableRow(y)[x] = 0xFF000000 | (x * 40) << 16 | (y * 90) << 8 | (x + y);
        }
    }
    ASSERT_TRUE(SavePictureFile("\\Info\\Canvas\\painting.bmp", *picture));
    // The saved file lands in the fixture's player folder: a 54-byte header, with the bit depth at
    // byte 28.
    const std::string bytes = player.Read("Info/Canvas/painting.bmp");
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(bytes.size(), 54u + 3 * 16);  // rows of 15 bytes padded to 16

    const auto loaded = LoadBitmapFile("\\Info\\Canvas\\painting.bmp");
    ASSERT_TRUE(loaded);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The top byte does not survive the 24-bit file, so the loaded pixel equals the saved
            // one masked by kPixelColorBits.
            EXPECT_EQ(loaded->Pixel(x, y), picture->Pixel(x, y) & kPixelColorBits);
        }
    }
    EXPECT_EQ(LoadImageA("\\Info\\Canvas\\painting.bmp")->width(), 5);
}

struct BrokenCase {
    const char* name;
    std::function<std::string()> bytes;  // nothing at all for a missing file
    // When true the file goes through LoadBitmapFile instead of LoadPictureFile.
    bool bitmapsOnly = false;
};

// Keeps the given fraction of the bytes, rounded down.
std::string Cut(std::string bytes, double keep) {
    bytes.resize(static_cast<std::size_t>(bytes.size() * keep));
    return bytes;
}

// Overwrites the info header's 32-bit width at offset 18 and height at offset 22, little-endian.
std::string WithSize(std::string bmp, unsigned width, unsigned height) {
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = static_cast<char>(width >> (8 * i));
        bmp[22 + i] = static_cast<char>(height >> (8 * i));
    }
    return bmp;
}

class BrokenPictures : public PictureFiles, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPictures, GiveNoPictureAndOneDiagnosticNamingTheFile) {
    const BrokenCase& c = GetParam();
    // A null generator writes no file, so the missing case reaches the loader with nothing on
    // disk.
    if (c.bytes) {
        install.Write("Info/broken_one.bin", c.bytes());
    }
    const auto picture =
        c.bitmapsOnly ? LoadBitmapFile("\\Info\\broken_one.bin") : LoadPictureFile("\\Info\\broken_one.bin");
    EXPECT_FALSE(picture);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_TRUE(DiagnosedAbout("broken_one.bin")) << diagnostics[0];
}

// The plain 24-bit bitmap that the damaged cases start from.
const BmpCase k24{"", BmpKind::Bits24, 4, 0};

// Each case damages a good file one way: cut_short keeps 100 of the bitmap's 126 bytes, ending
// inside its second row; header_only stops at 30 bytes, just after the depth field; the size cases
// claim 3000 rows, 100000 by 100000 pixels or zero width; jpeg_without_end drops at least the last
// byte; gif_without_trailer drops only the trailer.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPictures,
    ::testing::Values(
        BrokenCase{"missing", nullptr},
        BrokenCase{"empty", [] { return std::string(); }},
        BrokenCase{"text", [] { return std::string("begin\r\nend\r\n"); }},
        BrokenCase{"bitmap_cut_short", [] { return Cut(MakeBmp(k24), 0.8); }},
        BrokenCase{"bitmap_header_only", [] { return MakeBmp(k24).substr(0, 30); }},
        BrokenCase{"bitmap_claims_more_rows", [] { return WithSize(MakeBmp(k24), kWidth, 3000); }},
        BrokenCase{"bitmap_claims_huge", [] { return WithSize(MakeBmp(k24), 100000, 100000); }},
        BrokenCase{"bitmap_claims_nothing", [] { return WithSize(MakeBmp(k24), 0, kHeight); }},
        BrokenCase{"bitmap_odd_depth",
                   [] {
                       std::string bmp = MakeBmp(k24);
                       // Byte 28 is the info header's bit depth, and 7 is not one of the defined
                       // depths.
                       bmp[28] = 7;
                       return bmp;
                   }},
        BrokenCase{"rle_pixels_past_end",
                   [] {
                       std::string bmp = MakeBmp({"", BmpKind::Rle8, 4, 0});
                       // Replaces the low byte of the pixel offset: 1078 (14 + 40 + a 1024-byte
                       // table) becomes 1264, past the end of the 1128-byte file.
                       bmp[10] = static_cast<char>(0xF0);
                       return bmp;
                   }},
        BrokenCase{"rle_cut_short",
                   [] {
                       const std::string bmp = MakeBmp({"", BmpKind::Rle8, 4, 0});
                       // Drops the end-of-bitmap escape, the last row's end-of-line and part of
                       // its runs.
                       return bmp.substr(0, bmp.size() - 7);
                   }},
        BrokenCase{"jpeg_cut_short", [] { return Cut(MakeJpeg(), 0.6); }},
        BrokenCase{"jpeg_without_end", [] { return Cut(MakeJpeg(), 0.999); }},
        BrokenCase{"gif_cut_short", [] { return Cut(MakeGif(), 0.7); }},
        BrokenCase{"gif_without_trailer", [] { return MakeGif().substr(0, MakeGif().size() - 1); }},
        BrokenCase{"jpeg_as_bitmap", [] { return MakeJpeg(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quibbo
