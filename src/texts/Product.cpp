/*
 * Answers the --help, -h and --version options of a command-line tool. The first such argument,
 * scanned from argv[1] on, prints either the given usage text or a version and licence notice
 * built from the product constants. Either goes to standard output, and the function returns true
 * so the caller stops. With none of them present, nothing is printed and it returns false.
 */
#include "Product.h"

#include <cstdio>
#include <cstring>

QByteArray ProgramVersionText(const char* program)
{
    return QStringLiteral("%1 (%2) %3\n"
                          "Copyright (C) %4\n"
                          "Licence %5: the GNU General Public License, version 3 or later.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QString::fromUtf8(program), ProductName, ProductVersion, ProductCopyright, ProductLicence)
        .toUtf8();
}

bool AnswerHelpOrVersion(int argc, char* argv[], const char* program, const char* usage)
{
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        if (help || std::strcmp(argv[i], "--version") == 0) {
            std::fputs(help ? usage : ProgramVersionText(program).constData(), stdout);
            return true;
        }
    }
    return false;
}
