// Each generator announces its marks' steps with its fibers: a recorded
// figure ends with just the room it fills, so a large Print is neither copied
// as it grows nor kept in room half empty.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/print.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

struct RoomCase {
  const char* page;
  std::map<std::string, std::string> fields;
};

class FigureRoomTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(FigureRoomTest, RecordedStepsFillTheirRoom) {
  const RoomCase& c = GetParam();
  const PageSpec& page = *FindPage(c.page);
  const NamedFieldTexts texts(c.fields);
  DiscardingListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height);
  ASSERT_EQ(RunPrint(page, texts, sink, figure).end, PrintEnd::kCompleted);
  EXPECT_GT(figure.steps().size(), 1u);
  EXPECT_EQ(figure.steps().capacity(), figure.steps().size());
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, FigureRoomTest,
    ::testing::Values(RoomCase{"pipe", {{"n", "1000"}}}, RoomCase{"box", {}},
                      RoomCase{"box", {{"n1", "300"}, {"n2", "-2"}}},
                      RoomCase{"i-section", {{"n1", "100"}, {"n2", "1"}, {"n3", "333"}}},
                      RoomCase{"plate", {{"n", "777"}}}, RoomCase{"circle", {{"n", "1000"}}},
                      RoomCase{"row", {{"n", "1000"}}}, RoomCase{"row", {{"n", "1"}}}));

TEST(FigureRoom, LaterAnnouncementsStillGrowByHalf) {
  CheckFigure figure(220, 250);
  figure.ExpectSteps(100);
  ASSERT_EQ(figure.steps().capacity(), 100u);
  for (int i = 0; i < 100; ++i) figure.LineTo(i, i);
  figure.ExpectSteps(1);
  EXPECT_EQ(figure.steps().capacity(), 150u);
  figure.ExpectSteps(500);
  EXPECT_EQ(figure.steps().capacity(), 600u);
  EXPECT_EQ(figure.steps().size(), 100u);
}

TEST(FigureRoom, NoneTakenWithoutRecording) {
  CheckFigure figure(220, 250, false);
  figure.ExpectSteps(1000000);
  EXPECT_EQ(figure.steps().capacity(), 0u);
}

}  // namespace
}  // namespace kestrova
