// Listings read back: every page's golden listing and a composite's listing
// read to the fibers' texts the Print wrote, and to the same properties as
// its section check, bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/composite.h"
#include "core/composite_file.h"
#include "core/input_source.h"
#include "core/read_sections.h"
#include "core/rebar_name.h"
#include "core/rebar_reader.h"
#include "core/section_check.h"
#include "sections/page_table.h"
#include "tests/support/page_cases.h"
#include "tests/support/page_print.h"
#include "tests/support/read_fibers.h"

namespace kestrova {
namespace {

// Each fiber's texts as the Print wrote them, in the reader's form:
// element|name|material|area|coord1|coord2.
class WrittenTexts : public FiberObserver {
 public:
  // Runs once per fiber as the Print goes, so both vectors keep the Print's order and the same
  // index means the same fiber in each. The std::string copies let the texts outlive the call.
  void OnFiber(const Fiber&, const FiberTexts& t) override {
    texts.push_back(std::string(t.element) + "|" + std::string(t.name) + "|" +
                    std::string(t.material) + "|" + std::string(t.area) + "|" +
                    std::string(t.coordinate1) + "|" + std::string(t.coordinate2));
    numbers.push_back(std::string(t.number));
  }
  std::vector<std::string> texts, numbers;
};

// Two separate readings of one listing: the fibers' texts to hold against the Print, and the
// sections with their running checks.
struct ReadBack {
  testing::ReadFibers fibers;
  ReadSections sections;
  std::vector<std::string> numbers;  // the digits each name ends in
};

// Reads the listing twice from memory under the same file name, once for the fibers' texts and
// once through ReadRebar for the sections, then takes the digits out of each fiber's name.
ReadBack Read(const std::string& listing) {
  ReadBack back;
  back.fibers = testing::ReadFromMemory({{"m.inp", listing}});
  MemoryInputOpener opener({{"m.inp", listing}});
  ReadRebar("m.inp", opener, back.sections);
  for (const std::string& fiber : back.fibers.fibers) {
    // The name lies between the first and second bar. In "_PickedSet2|rebar-001|..." these stand
    // at 11 and 21, so the name starts at 12 and is 21 - 11 - 1 = 9 long.
    const std::string name = fiber.substr(
        fiber.find('|') + 1, fiber.find('|', fiber.find('|') + 1) - fiber.find('|') - 1);
    const std::optional<RebarNameNumber> split = SplitRebarName(name);
    // A name that does not split still adds an empty entry, so the numbers stay in step with the
    // fibers.
    back.numbers.push_back(split ? std::string(split->digits) : "");
  }
  return back;
}

// Compares with EXPECT_EQ, without a tolerance: a sum that differs in its last bit fails. Z1 and
// Z2 are not compared here.
void ExpectSameProperties(const SectionProperties& read, const SectionProperties& check,
                          const std::string& what) {
  EXPECT_EQ(read.A, check.A) << what;
  EXPECT_EQ(read.c1, check.c1) << what;
  EXPECT_EQ(read.c2, check.c2) << what;
  EXPECT_EQ(read.I11, check.I11) << what;
  EXPECT_EQ(read.I22, check.I22) << what;
  EXPECT_EQ(read.I12, check.I12) << what;
}

TEST(ListingReadBack, EveryPagesGoldenListingReadsToItsPrintsFibers) {
  for (const PageSpec& page : Pages()) {
    std::string file = std::string(page.cli_name) + "_default.txt";
    // The data files are named with underscores: i-section is read from i_section_default.txt.
    std::replace(file.begin(), file.end(), '-', '_');
    const std::string golden = testing::ReadTestData(file);

    WrittenTexts written;
    PrintOptions options;
    options.observer = &written;
    const testing::PagePrint print = testing::CheckPage(std::string(page.cli_name), {}, options);
    // Ties the golden text to this very Print; only then can what is read from the golden be held
    // against the fibers the observer collected.
    ASSERT_EQ(print.text, golden) << file;
    const SectionCheck& check = print.check;

    const ReadBack back = Read(golden);
    EXPECT_EQ(back.fibers.errors, std::vector<std::string>()) << file;
    EXPECT_EQ(back.fibers.fibers, written.texts) << file;
    EXPECT_EQ(back.numbers, written.numbers) << file;
    ASSERT_EQ(back.sections.sections().size(), 1u) << file;
    const ReadSection& section = back.sections.sections()[0];
    ExpectSameProperties(section.check.Properties(), *check.fibers, file);
    EXPECT_EQ(section.check.Warnings(), std::vector<CheckWarning>()) << file;
  }
}

TEST(ListingReadBack, ACompositesListingReadsToItsFibersAndItsCheck) {
  const struct {
    std::string file;
    std::vector<std::string> elements;  // the sections it reads to
  } cases[] = {
      // One element set: one section, the composite's whole check.
      {"start=101\nbox a=300 b=300 t=20 n1=10 n2=10\ncircle D=200 A=314.2 n=8 "
       "material=iSteel02\n",
       {"_PickedSet2"}},
      // Each part its own set: a section each.
      {"pipe D=400 t=12 n=30\nrow n=5 A=201.1 element=bars material=B500\n",
       {"_PickedSet2", "bars"}},
  };
  for (const auto& c : cases) {
    const Composite composite = ReadCompositeFile(c.file, Pages(), ".");
    WrittenTexts written;
    CompositePrintOptions options;
    // The one-element case below dereferences print.check, so the check is asked for here.
    options.check = true;
    options.observer = &written;
    StringListingSink sink;
    const CompositePrint print = RunCompositePrint(composite, sink, options);
    ASSERT_EQ(print.result.end, PrintEnd::kCompleted) << c.file;

    const ReadBack back = Read(sink.text());
    EXPECT_EQ(back.fibers.errors, std::vector<std::string>()) << c.file;
    EXPECT_EQ(back.fibers.fibers, written.texts) << c.file;
    EXPECT_EQ(back.numbers, written.numbers) << c.file;
    // Compared as a list, so the sections must also come in the order the case names them.
    std::vector<std::string> elements;
    for (const ReadSection& s : back.sections.sections()) elements.push_back(s.element);
    EXPECT_EQ(elements, c.elements) << c.file;
    // With two element sets each section holds only its own fibers, while the composite's check
    // sums them all, so no single section can match it.
    if (c.elements.size() == 1) {
      ExpectSameProperties(back.sections.sections()[0].check.Properties(), *print.check->fibers,
                           c.file);
    }
  }
}

}  // namespace
}  // namespace kestrova
