// Runs the shell's tests inside the program's own application object, so that its exception display is in place.
#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Also when the tests are only listed at build time, where no display may exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
