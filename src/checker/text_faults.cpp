/*
 * Scans a text file's bytes once for signs that it was not saved as the game's 8-bit text, and
 * keeps only the first line where each kind of fault shows. Small helpers classify single bytes:
 * whether a byte starts a well-formed UTF-8 sequence of two to four bytes, and whether
 * Windows-1252 leaves it undefined. Hex renders the offending bytes for the messages. A UTF-16
 * byte-order mark or a NUL byte stops the scan, so later kinds go unreported in such a file.
 */
#include "checker/text_faults.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace quibbo {
namespace {

// A continuation byte has its top two bits as 10, so it lies in 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character of two bytes or more at `at`, or 0.
std::size_t Utf8Length(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // 0xC0 and 0xC1 are left out as lead bytes, and so is anything from 0xF5 up. For example, "é"
    // saved as UTF-8 is C3 A9: C3 gives 2, and A9 & 0xC0 is 0x80, so the result is 2.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A sequence cut off by the end of the file gives 0. Its lead byte then falls through to the
    // undefined-byte test.
    if (length == 0 || at + length > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[at + i]))) {
            return 0;
        }
    }
    return length;
}

// Bytes the 8-bit code page (Windows-1252) leaves without a character.
bool IsUndefinedByte(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        char two[4];
        // Four chars hold an optional separating space, two hex digits and the NUL. Two bytes come
        // out as "C3 A9".
        std::snprintf(two, sizeof two, "%s%02X", text.empty() ? "" : " ",
                      static_cast<unsigned>(static_cast<unsigned char>(c)));
        text += two;
    }
    return text;
}

}  // namespace

std::vector<TextFault> FindTextFaults(std::string_view bytes) {
    std::optional<TextFault> wide, utf8, undefined, carriageReturn;
    // Only the first occurrence of a kind is kept. Because the scan moves forward, that is its
    // earliest line.
    const auto note = [](std::optional<TextFault>& kind, int line, std::string message) {
        if (!kind) {
            kind = TextFault{line, std::move(message)};
        }
    };
    // A UTF-16 byte-order mark in either byte order sets `wide`. The loop below then never runs,
    // so only this fault is reported.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        note(wide, 1, "the file is saved as UTF-16; save it as 8-bit text");
    }
    // A UTF-8 byte-order mark is the file layer's to mention.
    const std::size_t start = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    // The scan stops once UTF-16 is noted, since every character after that would be misread.
    for (std::size_t at = start; at < bytes.size() && !wide; ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '\n') {
            ++line;
        } else if (byte == '\r') {
            // CR LF counts as a single line end, so the LF is skipped here rather than counted
            // again.
            if (at + 1 < bytes.size() && bytes[at + 1] == '\n') {
                ++at;
            } else {
                note(carriageReturn, line,
                     "this line ends in CR alone, as old editors wrote; the game reads it, but "
                     "save the file with CR LF");
            }
            ++line;
        } else if (byte == 0) {
            note(wide, line,
                 "the file holds NUL bytes, as UTF-16 text does; save it as 8-bit text");
        } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(bytes, at) : 0) {
            note(utf8, line,
                 "the bytes " + Hex(bytes.substr(at, length)) +
                     " are one character in UTF-8 but several here: save the file as 8-bit text "
                     "(Windows-1252)");
            // This skips the continuation bytes. Otherwise a sequence such as C2 81 would also
            // report 0x81 as an undefined byte.
            at += length - 1;
        } else if (IsUndefinedByte(byte)) {
            note(undefined, line,
                 "the byte " + Hex(bytes.substr(at, 1)) +
                     " is no character of the 8-bit code page (Windows-1252)");
        }
    }
    std::vector<TextFault> faults;
    // Faults are collected in a fixed order: wide, UTF-8, undefined, then CR. The stable sort by
    // line keeps that order among faults found on the same line.
    for (auto* kind : {&wide, &utf8, &undefined, &carriageReturn}) {
        if (*kind) {
            faults.push_back(std::move(**kind));
        }
    }
    std::stable_sort(faults.begin(), faults.end(),
                     [](const TextFault& a, const TextFault& b) { return a.line < b.line; });
    return faults;
}

}  // namespace quibbo
