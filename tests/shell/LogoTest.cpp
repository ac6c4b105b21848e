// The two logo clean-ups and the logos we draw for them.
#include "Logo.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One test column: its colour, and whether the clean-up must turn it black.
struct PixelCase
{
    QColor colour;
    bool blackened;
};

// Builds an image one pixel wide per case and two rows high, runs the clean-up, and checks every
// pixel of each column against black or its own colour. The second row shows that the clean-up
// covers more than the first line.
void expectCleanUp(const std::function<void(QImage&)>& cleanUp, const std::vector<PixelCase>& cases)
{
    // RGB32 stores each channel in 8 bits, so an untouched pixel compares equal to its QColor.
    QImage image(int(cases.size()), 2, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixelColor(x, 0, cases[x].colour);
        image.setPixelColor(x, 1, cases[x].colour);
    }
    cleanUp(image);
    for (int x = 0; x < image.width(); ++x) {
        const QColor expected = cases[x].blackened ? QColor(Qt::black) : cases[x].colour;
        for (int y = 0; y < image.height(); ++y)
            EXPECT_EQ(image.pixelColor(x, y), expected) << "colour " << cases[x].colour.name().toStdString();
    }
}

// The kept cases mark the edges of the kept box: red 215 to 224, green up to 251, blue 32 to 253.
// One step past an edge, as red 214 or 225, green 252, or blue 31 or 254, turns black, as do pure
// white and pure black.
TEST(LogoTest, MainLogoKeepsOnlyTheBackgroundTones)
{
    expectCleanUp(CleanUpMainLogo, {
                                       {QColor(219, 224, 227), false}, // the panel's colour
                                       {QColor(215, 0, 32), false},    // lower bounds
                                       {QColor(224, 251, 253), false}, // upper bounds
                                       {QColor(214, 224, 227), true},
                                       {QColor(225, 224, 227), true},
                                       {QColor(219, 252, 227), true},
                                       {QColor(219, 224, 31), true},
                                       {QColor(219, 224, 254), true},
                                       {QColor(255, 255, 255), true},
                                       {QColor(0, 0, 0), true},
                                   });
}

// Each blackened case lies one step from a kept one. Red 215 is against 214, green 133 and blue
// 152 are against the dark red's 132 and 151, green 92 is against the light tone's 93, and blue
// 122 is against its 123.
TEST(LogoTest, AboutLogoBlackensOnlyBrightTonesThatAreNeitherDarkRedNorLight)
{
    expectCleanUp(CleanUpAboutLogo, {
                                        {QColor(214, 200, 200), false}, // red below 215 always stays
                                        {QColor(255, 255, 255), false},
                                        {QColor(236, 93, 123), false},  // light tone, lower bounds
                                        {QColor(235, 132, 151), false}, // dark red, upper bounds
                                        {QColor(226, 0, 26), false},
                                        {QColor(215, 200, 200), true},
                                        {QColor(235, 133, 151), true},
                                        {QColor(235, 132, 152), true},
                                        {QColor(236, 92, 200), true},
                                        {QColor(240, 100, 122), true},
                                    });
}

// The main logo is drawn on the kept panel colour in black, and the about logo on white in a kept
// red. Cleaning must therefore return identical images, so a drawing that brings in other tones
// fails here.
TEST(LogoTest, OurLogosComeThroughTheirCleanUpUnchanged)
{
    const QImage mainLogo = DrawVarnoLogo(QSize(144, 37), QColor(219, 224, 227), Qt::black);
    QImage cleaned = mainLogo;
    CleanUpMainLogo(cleaned);
    EXPECT_EQ(cleaned, mainLogo);

    const QImage aboutLogo = DrawVarnoLogo(QSize(140, 46), Qt::white, QColor(226, 0, 26));
    cleaned = aboutLogo;
    CleanUpAboutLogo(cleaned);
    EXPECT_EQ(cleaned, aboutLogo);
}

} // namespace
