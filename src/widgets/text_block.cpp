/*
 * Lays text out into lines and draws them into a box. SplitLines breaks the text at each newline,
 * and LayOutText can word-wrap each piece by measuring candidate lines with the platform's text
 * painter. DrawTextBlock copies the box's pixels into a surface the size of the box, and draws the
 * lines there, aligned and stacked by their measured heights. It then copies the piece back, so no
 * text lands outside the box.
 */
#include "widgets/text_block.h"

#include "gfx/surface.h"
#include "platform/platform.h"

namespace quibbo {
namespace {

// A carriage return just before a newline is dropped. The text after the last newline is always
// pushed as a line, even when empty, so "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', start)) {
        std::string_view line = text.substr(start, at - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void WrapLine(std::string_view line, const FontSpec& font, int width,
              std::vector<std::string>& lines) {
    TextPainter& painter = Platform().text();
    std::string current;
    std::size_t at = 0;
    // Words are split at single spaces, so two spaces in a row yield an empty word between them.
    while (at < line.size()) {
        const std::size_t space = line.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        const std::string_view word = line.substr(at, end - at);
        std::string candidate =
            current.empty() ? std::string(word) : current + " " + std::string(word);
        // A word starts a new line only when the line is non-empty and adding the word makes it
        // too wide, so a word wider than the box sits alone on its line.
        if (!current.empty() && painter.Measure(candidate, font).width > width) {
            lines.push_back(std::move(current));
            candidate = std::string(word);
        }
        current = std::move(candidate);
        at = end + 1;
    }
    // The last line is always pushed, so an empty input line yields one empty output line.
    lines.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> LayOutText(std::string_view text, const FontSpec& font, int width,
                                    TextWrap wrap) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) {
        if (wrap == TextWrap::AtWords) {
            WrapLine(line, font, width, lines);
        } else {
            lines.emplace_back(line);
        }
    }
    return lines;
}

void DrawTextBlock(Surface& surface, const Rect& box, std::string_view text, const FontSpec& font,
                   ColorRef color, TextAlign align, TextWrap wrap) {
    if (box.IsEmpty()) {
        return;
    }
    TextPainter& painter = Platform().text();
    // Drawn on a piece of the picture the size of the box, so that nothing spills out.
    Surface piece(box.Width(), box.Height());
    // Copying the existing pixels first lets the text be drawn over whatever is already there, as
    // a see-through label needs.
    piece.BltFast(0, 0, surface, box, DDBLT_WAIT);
    int y = 0;
    for (const std::string& line : LayOutText(text, font, box.Width(), wrap)) {
        const TextExtent extent = painter.Measure(line, font);
        // Centred and right-aligned lines use the measured width; a line wider than the box gets a
        // negative x and starts before the box's left edge.
        const int x = align == TextAlign::Left     ? 0
                      : align == TextAlign::Center ? (box.Width() - extent.width) / 2
                                                   : box.Width() - extent.width;
        painter.DrawLine(piece, x, y, line, font, color);
        y += extent.height;
    }
    surface.BltFast(box.left, box.top, piece, piece.Bounds(), DDBLT_WAIT);
}

}  // namespace quibbo
