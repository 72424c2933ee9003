#include "core/picture_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace kestrova {

void PrintTo(const PictureRect& r, std::ostream* os) {
  *os << "left " << r.left << ", top " << r.top << ", " << r.width << " x " << r.height;
}

namespace {

struct FitCase {
  const char* what;
  PictureSize natural;
  PictureRect shown;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class FitPictureTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, ShownSizeAndOffsetInThePictureControl) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitPicture(c.natural), c.shown);
}

// The seven schematics, each in its 220 x 250 control.
INSTANTIATE_TEST_SUITE_P(SevenSchematics, FitPictureTest,
                         testing::Values(
                             // Taller than wide: 250 high would be 246 wide, too wide.
                             FitCase{"pipe", {396, 401}, {0, 14, 220, 222}},
                             // Wider than tall: full width.
                             FitCase{"box", {477, 465}, {0, 18, 220, 214}},
                             FitCase{"I-section", {476, 465}, {0, 18, 220, 214}},
                             FitCase{"plate", {379, 388}, {0, 12, 220, 225}},
                             FitCase{"circle", {399, 408}, {0, 13, 220, 224}},
                             // 236.36 truncated, spare 14 split evenly.
                             FitCase{"row", {699, 752}, {0, 7, 220, 236}},
                             // The one picture that fills the full height.
                             FitCase{"point", {319, 386}, {7, 0, 206, 250}}));

INSTANTIATE_TEST_SUITE_P(
    Rule, FitPictureTest,
    testing::Values(
        // Square: the taller branch, then cut back to the width.
        FitCase{"square", {100, 100}, {0, 15, 220, 220}},
        // Small pictures are scaled up as well as down.
        FitCase{"tiny wide", {2, 1}, {0, 70, 220, 110}},
        // Wider than tall yet the full width would overflow the height: impossible
        // for a 220 x 250 control, so the first branch keeps the width.
        FitCase{"just wider", {101, 100}, {0, 16, 220, 217}},
        // Exact quotients: a floating-point 220 / (11 / 10) lands below 200.
        FitCase{"exact 200", {11, 10}, {0, 25, 220, 200}},
        FitCase{"exact 50", {22, 5}, {0, 100, 220, 50}},
        // Exact quotient on the height branch: (2 / 250) x 250 is 2.
        FitCase{"exact 2 wide", {2, 250}, {109, 0, 2, 250}},
        // Very thin: truncates to nothing across, still centred.
        FitCase{"hairline", {1, 1000}, {110, 0, 0, 250}},
        // Odd spare: rounded down.
        FitCase{"odd spare", {219, 250}, {0, 0, 219, 250}},
        FitCase{"odd spare across", {217, 250}, {1, 0, 217, 250}},
        // No area: nothing shown, and no division by zero.
        FitCase{"no width", {0, 401}, {0, 0, 0, 0}}, FitCase{"no height", {396, 0}, {0, 0, 0, 0}},
        FitCase{"negative", {-5, 10}, {0, 0, 0, 0}},
        // Products beyond 32 bits.
        FitCase{"huge", {2000000000, 1000000000}, {0, 70, 220, 110}}));

TEST(FitPicture, OtherControlSizes) {
  // A control wider than tall: a wide picture fills the width only while it fits.
  EXPECT_EQ(FitPicture({200, 100}, {300, 100}), (PictureRect{50, 0, 200, 100}));
  EXPECT_EQ(FitPicture({400, 100}, {300, 100}), (PictureRect{0, 12, 300, 75}));
  // The wide branch whose full width would overflow the height.
  EXPECT_EQ(FitPicture({300, 200}, {400, 100}), (PictureRect{125, 0, 150, 100}));
  EXPECT_EQ(FitPicture({100, 100}, {0, 250}), (PictureRect{}));
}

struct LengthCase {
  const char* text;
  std::optional<int> pixels;
};

class NaturalPixelsTest : public testing::TestWithParam<LengthCase> {};

TEST_P(NaturalPixelsTest, LengthAt96PixelsPerInch) {
  const LengthCase& c = GetParam();
  EXPECT_EQ(NaturalPixels(c.text), c.pixels) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Lengths, NaturalPixelsTest,
                         testing::Values(
                             // Points: 4/3 pixel each.
                             LengthCase{"297pt", 396}, LengthCase{"300.75pt", 401},
                             LengthCase{"524.25pt", 699}, LengthCase{"289.5pt", 386},
                             // 301pt is 401.33 px, 525pt exactly 700.
                             LengthCase{"301pt", 401}, LengthCase{"525pt", 700},
                             // Halves round away from zero: 0.375pt is 0.5 px.
                             LengthCase{"0.375pt", 1}, LengthCase{"1.125pt", 2},
                             // Other absolute units.
                             LengthCase{"1in", 96}, LengthCase{"25.4mm", 96},
                             LengthCase{"2.54cm", 96}, LengthCase{"1pc", 16},
                             LengthCase{"48px", 48}, LengthCase{"48", 48}, LengthCase{"1e2pt", 133},
                             // Surrounding blanks are ignored, including between number and unit.
                             LengthCase{" 12px ", 12}, LengthCase{"12 pt", 16}, LengthCase{"0", 0},
                             // Rejected.
                             LengthCase{"50%", std::nullopt}, LengthCase{"2em", std::nullopt},
                             LengthCase{"-3pt", std::nullopt}, LengthCase{"pt", std::nullopt},
                             LengthCase{"", std::nullopt}, LengthCase{"12ptx", std::nullopt},
                             LengthCase{"12PT", std::nullopt}, LengthCase{"nan", std::nullopt},
                             LengthCase{"inf", std::nullopt}, LengthCase{"1e300pt", std::nullopt}));

}  // namespace
}  // namespace kestrova
