/*
 * Checks the text a fiber listing writes into a string sink: a two-line header, then two
 * CRLF-ended lines per fiber. The listing writes straight through to the sink, so the tests read
 * the result there, also after a progress hook has thrown partway.
 */
#include "core/listing.h"

#include <gtest/gtest.h>

#include "tests/support/print_error_matchers.h"

namespace kestrova {
namespace {

class ListingTest : public ::testing::Test {
 protected:
  // Declared before listing, which is constructed from it and so needs it to exist first.
  StringListingSink sink;
  FiberListing listing{sink};
};

TEST_F(ListingTest, HeaderAloneIsTwoLinesWithCrLf) {
  listing.ClearListing();
  listing.AppendListingHeader();
  EXPECT_EQ(sink.text(), "*Transverse Shear\r\n1e+10,1e+10\r\n");
}

TEST_F(ListingTest, FiberLinesWriteNamesUnchanged) {
  listing.AppendFiberLines({1, 298.4513020910304, 93.83039230011287, 14.86127410}, "_PickedSet2",
                           "iSteel01");
  // Covers the odd inputs together: a negative number pads to -005, an area tiny below zero loses
  // its sign, an empty element name leaves a bare comma, and a comma in the material is not
  // quoted.
  listing.AppendFiberLines({-5, 12.5, -0.0000004, 2.5}, "", "a, b c");
  EXPECT_EQ(sink.text(),
            "*rebar,element=beam,material=iSteel01,name=rebar-001\r\n"
            "_PickedSet2,298.451302,93.830392,14.861274\r\n"
            "*rebar,element=beam,material=a, b c,name=rebar--005\r\n"
            ",12.5,0.000000,2.500000\r\n");
}

TEST_F(ListingTest, EmptyMaterialLeavesItsPlaceEmpty) {
  listing.AppendFiberLines({1, 1, 0, 0}, "e", "");
  EXPECT_EQ(sink.text().substr(0, sink.text().find("\r\n")),
            "*rebar,element=beam,material=,name=rebar-001");
}

TEST_F(ListingTest, AreaTextFollowsEachChangeOfArea) {
  listing.AppendFiberLines({1, 200, 0, 0}, "e", "m");
  listing.AppendFiberLines({2, 180, 0, 0}, "e", "m");
  // Going back to 200 after 180 would expose an area text left over from the previous fiber.
  listing.AppendFiberLines({3, 200, 0, 0}, "e", "m");
  EXPECT_NE(sink.text().find("e,180,"), std::string::npos);
  // The expected line is 25 characters long with its CRLF, so this position means the listing ends
  // with it.
  EXPECT_EQ(sink.text().rfind("e,200,0.000000,0.000000\r\n"), sink.text().size() - 25);
}

TEST_F(ListingTest, ClearEmptiesTheSink) {
  listing.AppendListingHeader();
  listing.ClearListing();
  EXPECT_EQ(sink.text(), "");
}

// The limit is inclusive: 1000000 passes and one more is refused.
TEST_F(ListingTest, FiberLimit) {
  listing.ExpectFibers(5000000);  // no limit set
  listing.SetFiberLimit(1000000);
  listing.ExpectFibers(1000000);
  EXPECT_PRINT_ERROR(listing.ExpectFibers(1000001), "Too many fibers: at most 1000000 per Print");
}

TEST_F(ListingTest, ProgressHookCanStopThePrintKeepingLines) {
  struct Stop {};
  // The count reaches 4 once fibers 0 to 3 are written, so the throw leaves rebar-003 in the sink
  // and rebar-004 is never started.
  listing.SetProgress(2, [](std::int64_t written) {
    if (written == 4) throw Stop{};
  });
  EXPECT_THROW(for (int i = 0; i < 10; ++i) listing.AppendFiberLines({i, 1, 0, 0}, "e", "m"), Stop);
  EXPECT_EQ(listing.fibers_written(), 4);
  EXPECT_NE(sink.text().find("rebar-003"), std::string::npos);
  EXPECT_EQ(sink.text().find("rebar-004"), std::string::npos);
}

}  // namespace
}  // namespace kestrova
