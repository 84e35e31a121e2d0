/*
 * Turns a replay script's text into a list of commands, one for each line that holds anything
 * besides blanks and comments. ParseReplayScript reads line by line, cuts each line at its first
 * "#", trims it and splits off the verb. It keeps both the rest of the line as written and its
 * separate words. Each verb is checked against the kVerbs table for whether it is known and has
 * its least number of words. The first bad line ends the parse with one diagnostic and no commands
 * at all.
 */
#include "replay/replay_script.h"

#include <map>

#include "base/diagnostics.h"
#include "base/text_stream.h"
#include "base/vb_text.h"
#include "content/text_files.h"

namespace quibbo {
namespace {

// Each verb with the least number of words it takes.
const std::map<std::string, std::size_t, LessNoCase> kVerbs = {
    {"seed", 1},       {"start", 1},      {"wait", 1},       {"move", 2},
    {"down", 2},       {"up", 2},         {"click", 2},      {"key", 1},
    {"activate", 1},   {"dialog", 2},     {"choose", 2},     {"answer", 1},
    {"openfile", 0},   {"shot", 1},       {"dump", 1},       {"copydata", 1},
    {"close", 0},      {"crash", 0},      {"othercopy", 0},  {"osversion", 1},
    {"hover", 2},      {"link", 2},       {"windowshot", 2}, {"windowdump", 1},
    {"eventfile", 3},  {"eventlog", 2},
};

}  // namespace

std::optional<std::vector<ReplayCommand>> ParseReplayScript(const std::string& text,
                                                             const std::string& scriptName) {
    std::vector<ReplayCommand> commands;
    TextStream lines = TextStream::ForReading(scriptName, text);
    // The number counts every line read, blank and comment-only lines included, so command.line
    // matches the script as written.
    for (int number = 1; !lines.AtEndOfStream(); ++number) {
        std::string line = lines.ReadLine();
        // A "#" anywhere cuts the line, also one inside an argument such as a file name.
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        const std::string trimmed(TrimBlanks(line));
        if (trimmed.empty()) {
            continue;
        }
        ReplayCommand command;
        command.line = number;
        // The verb ends at the first space or tab; with neither, the whole line is the verb and
        // rest stays empty.
        const auto space = trimmed.find_first_of(" \t");
        command.verb = trimmed.substr(0, space);
        command.rest = space == std::string::npos ? "" : std::string(TrimBlanks(trimmed.substr(space)));
        // Words are split on spaces only, and each word is then trimmed of blanks.
        for (const auto& word : SplitNonEmpty(command.rest, " ")) {
            command.words.push_back(std::string(TrimBlanks(word)));
        }
        // The table's LessNoCase comparator makes "Click" and "click" the same verb, while
        // command.verb keeps the spelling as written.
        const auto verb = kVerbs.find(command.verb);
        if (verb == kVerbs.end()) {
            ReportContentProblem(scriptName, number, "unknown command \"" + command.verb + "\"");
            return std::nullopt;
        }
        // Only a minimum is checked, so extra words are kept; for example, "move 10 20 30" passes
        // with three words.
        if (command.words.size() < verb->second) {
            ReportContentProblem(scriptName, number,
                                 "\"" + command.verb + "\" needs " + std::to_string(verb->second) +
                                     " argument(s)");
            return std::nullopt;
        }
        commands.push_back(std::move(command));
    }
    // A script that is empty or holds only comments gives an empty list, not nothing.
    return commands;
}

}  // namespace quibbo
