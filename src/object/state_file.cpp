/*
 * Reads six-line state records from a content reader until the end. A first name that IsNothing
 * accepts means the file has no states. The first short or failed record ends reading, so no later
 * records are delivered.
 */
#include "object/state_file.h"

#include "content/content_reader.h"
#include "content/text_files.h"

namespace quibbo {

void ForEachStateRecord(ContentReader& reader, const std::function<void(const StateRecord&)>& take) {
    bool first = true;
    while (!reader.AtEnd()) {
        StateRecord record;
        record.lines[0] = reader.ReadLine();
        // Taken after ReadLine, so it is the name's own line number.
        record.nameLine = reader.LineNumber();
        // Only the first record's name is checked this way; a later "nothing" is read as an
        // ordinary state.
        if (first && IsNothing(record.Name())) {
            return;
        }
        first = false;
        if (reader.AtEnd()) {
            reader.Problem("the state \"" + record.Name() + "\" has no lines after its name");
            return;
        }
        const auto rest = reader.ReadRecord(5, "the state \"" + record.Name() + "\"");
        if (!rest) {
            return;
        }
        // The five lines after the name fill lines[1] to lines[5].
        std::copy(rest->begin(), rest->end(), record.lines.begin() + 1);
        take(record);
    }
}

}  // namespace quibbo
