#include <gtest/gtest.h>

#include "tests/support/page_print.h"

namespace kestrova {
namespace {

using testing::PrintPage;

TEST(PipeSection, DefaultListingStartsWithHeaderAndFirstFiber) {
  const auto p = PrintPage("pipe");
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  ASSERT_EQ(p.lines.size(), 42u);
  EXPECT_EQ(p.lines[0], "*Transverse Shear");
  EXPECT_EQ(p.lines[1], "1e+10,1e+10");
  EXPECT_EQ(p.lines[2], "*rebar,element=beam,material=iSteel01,name=rebar-001");
  EXPECT_EQ(p.lines[3], "_PickedSet2,298.451302,93.830392,14.861274");
}

}  // namespace
}  // namespace kestrova
