/*
 * Keeps a stack of pointers to the places held by live ReadingMarks, and the newest one is the
 * current reading place. A mark registers itself when constructed and removes itself when
 * destroyed. Marks hold their places by address, which is why ContentReader keeps its mark on the
 * heap.
 */
#include "content/reading_place.h"

#include <algorithm>
#include <vector>

#include "base/diagnostics.h"

namespace quibbo {
namespace {

// Marks in the order they were made; readers may close out of that order.
std::vector<const ReadingPlace*>& Marks() {
    static std::vector<const ReadingPlace*> marks;
    return marks;
}

}  // namespace

std::optional<ReadingPlace> CurrentReadingPlace() {
    if (Marks().empty()) {
        return std::nullopt;
    }
    // The place is copied out, so the result stays valid after the mark is destroyed.
    return *Marks().back();
}

void ReportAtReadingPlace(std::string_view text) {
    if (const auto place = CurrentReadingPlace()) {
        ReportContentProblem(place->path, place->line, text);
    } else {
        // Outside every file the bare text goes out, once per distinct text.
        ReportProblemOnce(text, text);
    }
}

ReadingMark::ReadingMark(std::string path, int line) : m_place{std::move(path), line} {
    // A mark with an empty path is never pushed, so its destructor finds nothing to erase.
    if (!m_place.path.empty()) {
        Marks().push_back(&m_place);
    }
}

ReadingMark::~ReadingMark() {
    auto& marks = Marks();
    // The search starts from the newest mark, since marks usually close in reverse order.
    // `std::next(found).base()` is the forward iterator to the same element.
    const auto found = std::find(marks.rbegin(), marks.rend(), &m_place);
    if (found != marks.rend()) {
        marks.erase(std::next(found).base());
    }
}

}  // namespace quibbo
