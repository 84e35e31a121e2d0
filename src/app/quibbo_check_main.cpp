// quibbo-check [--warnings-as-errors] TITLE_DIR: lists every problem in a
// title's content, one "file:line: error|warning: message" a line.

#include <QCoreApplication>
#include <iostream>

#include "checker/check_command.h"
#include "flow/type_words.h"

int main(int argc, char* argv[]) {
    // Picture decoding goes through Qt's image readers.
    QCoreApplication app(argc, argv);
    quibbo::InstallTypeWords();
    return quibbo::RunCheckCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
}
