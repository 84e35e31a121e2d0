// Building the command tree from script lines. Every keyword test is a
// substring test and the context stack is plain text: content relies on both,
// quirks included (a "begin" followed by "end" is not an empty block, an "if"
// whose condition holds "else" starts an unconditional branch).

#include "base/diagnostics.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/text_files.h"
#include "script/command.h"
#include "script/script_parse.h"
#include "script/statement_words.h"

namespace quibbo {
namespace {

void ReportAt(const ScriptPlace& place, const std::string& text) {
    ReportContentProblem(place.file ? *place.file : std::string("script"), place.number, text);
}

// "endif", "elseif" or "else" (which "elseif" holds).
bool ClosesBranch(const std::string& line) {
    return ContainsNoCase(line, "else") || ContainsNoCase(line, "endif");
}

// What a node is called in a complaint about where the script ended.
const char* OpenedAs(CommandKind kind) {
    switch (kind) {
        case CommandKind::Begin:
            return "block";
        case CommandKind::If:
            return "conditional";
        default:
            return "branch";
    }
}

// The marker for the branch that starts on `line`.
const char* BranchMarker(const std::string& line) {
    if (ContainsNoCase(line, "elseif")) {
        return "boolelseif1";
    }
    return ContainsNoCase(line, "else") ? "boolelse1" : "boolif1";
}

}  // namespace

std::string_view CommandKindName(CommandKind kind) {
    switch (kind) {
        case CommandKind::Begin:
            return "begin";
        case CommandKind::If:
            return "if";
        case CommandKind::BoolIf1:
            return "boolif1";
        case CommandKind::BoolElseIf1:
            return "boolelseif1";
        case CommandKind::BoolElse1:
            return "boolelse1";
        case CommandKind::Action:
            return "action";
    }
    return "action";
}

bool ScriptParse::Advance(const Command& open) {
    if (cursor + 1 >= lines.size()) {
        ReportAt(open.place, std::string("the script ends inside the ") + OpenedAs(open.kind) +
                                 " that starts here; what was read is kept");
        stopped = true;
        return false;
    }
    ++cursor;
    return true;
}

void Command::Parse(ScriptParse& parse) {
    place = parse.lines[parse.cursor].place;
    if (parse.nesting >= ScriptParse::kMaxNesting) {
        ReportAt(place, "blocks nest deeper than " + std::to_string(ScriptParse::kMaxNesting) +
                            " levels here; the rest of the script is left out");
        parse.stopped = true;
        kind = CommandKind::Begin;
        return;
    }
    ++parse.nesting;
    const std::string& line = parse.Line();
    const std::string_view first = FirstTwoWords(line).first;
    if (parse.context.find("bool") != std::string::npos) {
        ParseBranch(parse);
    } else if (EqualsNoCase(first, "begin")) {
        ParseBlock(parse);
    } else if (first != "if") {  // "If" and "IF" are actions
        kind = CommandKind::Action;
        statement = line;
    } else {
        ParseConditional(parse);
    }
    --parse.nesting;
}

void Command::ParseBranch(ScriptParse& parse) {
    kind = CommandKind::BoolIf1;
    for (const CommandKind candidate :
         {CommandKind::BoolIf1, CommandKind::BoolElseIf1, CommandKind::BoolElse1}) {
        const std::string_view marker = CommandKindName(candidate);
        if (parse.context.find(marker) != std::string::npos) {
            kind = candidate;
            parse.context = SF_remove(parse.context, marker);
            break;
        }
    }
    const std::string& line = parse.Line();
    const char* keyword = ContainsNoCase(line, "elseif") ? "elseif"
                          : ContainsNoCase(line, "else") ? "else"
                                                         : "if";
    statement = SF_remove(line, keyword);
    TakeConditionApart();
    while (parse.Advance(*this) && !ClosesBranch(parse.Line())) {
        children.emplace_back().Parse(parse);
        if (parse.stopped) {
            return;
        }
    }
}

void Command::ParseBlock(ScriptParse& parse) {
    kind = CommandKind::Begin;
    parse.context += "begin";
    // The test looks first at the "begin" line itself, then at the line after
    // each child: a block ends at the first such line containing "end".
    const std::string* last = &parse.Line();
    if (parse.Advance(*this)) {
        while (!ContainsNoCase(*last, "end")) {
            children.emplace_back().Parse(parse);
            if (parse.stopped || !parse.Advance(*this)) {
                break;
            }
            last = &parse.Line();
        }
    }
    parse.context = SF_remove(parse.context, "begin");
}

void Command::ParseConditional(ScriptParse& parse) {
    kind = CommandKind::If;
    parse.context += "if";
    // Each branch stops on the line that starts the next one (or closes them all).
    while (!ContainsNoCase(parse.Line(), "end")) {
        parse.context += BranchMarker(parse.Line());
        children.emplace_back().Parse(parse);
        if (parse.stopped) {
            break;
        }
    }
    parse.context = SF_remove(parse.context, "if");
}

void Command::TakeConditionApart() {
    const auto words = SplitNonEmpty(statement, " ");
    m_conditionWords = words.size();
    if (!words.empty()) {
        m_variableName = words[0];
    }
    if (words.size() >= 3) {
        m_pattern = ScriptPattern(words[2]);
    }
}

}  // namespace quibbo
