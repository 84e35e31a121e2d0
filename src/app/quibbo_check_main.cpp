// quibbo-check TITLE_DIR: lists every problem in a title's content, one
// "file:line: message" a line. Exit status 0 when clean, 1 when there are
// problems, 2 when it was called wrongly.

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "checker/content_checker.h"
#include "flow/type_words.h"

int main(int argc, char* argv[]) {
    quibbo::InstallTypeWords();
    // Picture decoding goes through Qt's image readers.
    QCoreApplication app(argc, argv);
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: quibbo-check TITLE_DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path title = argv[1];
    std::error_code error;
    if (!std::filesystem::is_directory(title, error)) {
        std::fprintf(stderr, "quibbo-check: %s is not a folder\n", argv[1]);
        return 2;
    }
    const auto problems = quibbo::CheckTitle(title);
    for (const auto& problem : problems) {
        std::cout << problem << '\n';
    }
    std::cout.flush();
    return problems.empty() ? 0 : 1;
}
