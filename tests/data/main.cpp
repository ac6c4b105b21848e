// Runs the data tests in the C library locale that the environment names, as a program does that calls
// setlocale, so that a run under a German locale shows whether reading depends on it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // A missing locale fails the run rather than leaving it in the C locale unnoticed. Listing the tests, as the
    // build does, runs none.
    if (!std::setlocale(LC_ALL, "") && !GTEST_FLAG_GET(list_tests)) {
        const auto variable = [](const char* name) {
            const char* value = std::getenv(name);
            return value ? value : "";
        };
        std::cerr << "The locale that LC_ALL=\"" << variable("LC_ALL") << "\" or LANG=\"" << variable("LANG")
                  << "\" names is not installed; scripts/setup generates de_DE.UTF-8.\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
