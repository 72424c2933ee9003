// Reading beam rebar back from input files: the syntax the solver takes, the
// refused lines with their file and line, *INCLUDE, *PART, and hostile input.

#include "core/rebar_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/read_fibers.h"

namespace kestrova {
namespace {

using testing::ReadFibers;
using testing::ReadFromMemory;

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Each string is set|name|material|area|coordinate 1|coordinate 2, with the numbers as the input
// spells them; inside a part, the part's name and a slash come first. A variant must therefore
// keep -90.000000 as written, or the comparison fails though the value is equal.
const std::vector<std::string> kTwoFibers = {
    "_PickedSet2|rebar-001|iSteel01|200|-90.000000|95.000000",
    "_PickedSet2|rebar-002|iSteel01|200|-70.000000|95.000000"};

// Each variant reads to kTwoFibers, with no line refused.
TEST(RebarReader, SyntaxVariantsReadToTheSameFibers) {
  // On keyword lines blanks and tabs count for nothing, even within an unquoted word or value: "*
  // re bar" is *REBAR, "iSteel 01" is iSteel01 and "rebar - 002" is rebar-002. A parameter name
  // may be cut short, down to e, m and n. A comma at the end carries the line on to the next, and
  // blanks after that comma or a comment line in between make no difference.
  const struct {
    // On a data line blanks around an item are dropped, and so are empty items at its end:
    // "95.000000, ," still closes four items. A blank line between keyword and data does not end
    // the rebar.
    const char* why;
    // Paths and their texts; reading starts at m.inp. In the last case sub/second.inp holds only a
    // data line, which belongs to the *rebar read just before it in m.inp, so the current rebar
    // must outlive the step into an included file.
    std::map<std::string, std::string> files;
  } cases[] = {
      {"the listing as written, CR LF",
       {{"m.inp",
         "*Transverse Shear\r\n1e+10,1e+10\r\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-001\r\n"
         "_PickedSet2,200,-90.000000,95.000000\r\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\r\n"
         "_PickedSet2,200,-70.000000,95.000000\r\n"}}},
      {"LF alone, and no end after the last line",
       {{"m.inp",
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000"}}},
      {"keywords, parameter names and ELEMENT's value in any case",
       {{"m.inp",
         "*REBAR, ELEMENT=BEAM, MATERIAL=iSteel01, NAME=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*Rebar, Element=Beam, Material=iSteel01, Name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"parameter names shortened",
       {{"m.inp",
         "*rebar,e=beam,mat=iSteel01,n=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar,elem=beam,m=iSteel01,nam=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"blanks and tabs on keyword lines",
       {{"m.inp",
         "* re bar , element = beam ,\tmaterial = iSteel 01 , name = rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar,element=beam,material=iSteel01,name=rebar - 002   \n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"blanks around data items",
       {{"m.inp",
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "  _PickedSet2 ,\t200 , -90.000000 ,95.000000  \n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,  200,-70.000000 , 95.000000\t\n"}}},
      {"comments anywhere",
       {{"m.inp",
         "** made by hand\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "** the first bar\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "**\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"
         "** *rebar,element=beam,material=iSteel01,name=rebar-003\n"}}},
      {"keyword lines continued, a comment among them",
       {{"m.inp",
         "*rebar,element=beam,\n"
         "material=iSteel01,\n"
         "name=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar, element=beam,  \n"
         "** the name follows\n"
         "   material=iSteel01, name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"parameters in another order, those without a say for beams given",
       {{"m.inp",
         "*rebar,name=rebar-001,material=iSteel01,element=beam,orientation=ori,single\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar,name=rebar-002,geometry=isoparametric,material=iSteel01,element=beam\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"empty items at a data line's end, blank lines",
       {{"m.inp",
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "\n"
         "_PickedSet2,200,-90.000000,95.000000,\n"
         "   \n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000, ,\n"}}},
      {"a byte-order mark",
       {{"m.inp",
         "\xEF\xBB\xBF*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"quoted values",
       {{"m.inp",
         "*rebar,element=beam,material=\"iSteel01\",name=\"rebar-001\"\n"
         "\"_PickedSet2\",200,-90.000000,95.000000\n"
         "*rebar,element=\"BEAM\",material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"other keywords and their data lines passed over",
       {{"m.inp",
         "*Heading\nbeam model\n*Node\n1, 0., 0., 0.\n2, 100., 0., 0.\n"
         "*Element, type=B31\n1, 1, 2\n*Elset, elset=_PickedSet2\n1,\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*Material, name=iSteel01\n*Elastic\n200000., 0.3\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"
         "*Step\n*Static\n1., 1.\n*End Step\n"}}},
      {"*REBAR of other elements passed over with their data lines",
       {{"m.inp",
         "*rebar,element=continuum,material=iSteel01,name=c1\n"
         "_PickedSet2,200,-1,1\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"
         "*rebar, element=shell, material=iSteel01, name=s1, geometry=isoparametric\n"
         "_PickedSet2,200,-1,1\n"
         "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
         "_PickedSet2,200,-70.000000,95.000000\n"}}},
      {"*INCLUDE of keywords, and of data lines alone",
       {{"m.inp",
         "*include, input=sub/first.inp\n*rebar,element=beam,material=iSteel01,"
         "name=rebar-002\n*INCLUDE,INPUT=sub/second.inp\n"},
        {"sub/first.inp",
         "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
         "_PickedSet2,200,-90.000000,95.000000\n"},
        {"sub/second.inp", "_PickedSet2,200,-70.000000,95.000000\n"}}},
  };
  for (const auto& c : cases) {
    const ReadFibers r = ReadFromMemory(c.files);
    EXPECT_EQ(r.fibers, kTwoFibers) << c.why;
    EXPECT_EQ(r.errors, std::vector<std::string>()) << c.why;
    // The reader's own count must agree with the two texts; data lines under continuum or shell
    // rebar are not in it.
    EXPECT_EQ(r.read.fibers, 2) << c.why;
  }
}

// The listing's own keyword lines are read at once; they read as any
// other spelling of them does.
TEST(RebarReader, TheListingsKeywordLinesReadAsTheirOtherSpellings) {
  const std::string data = "S,1,0,0\n";
  // The second spelling mostly differs by one blank before the first comma, which means nothing on
  // a keyword line but no longer matches the listing's exact words. The rows are lines where a
  // quick match could go wrong: a value holding =, * or quotes, an empty value, something after
  // NAME's value, NAME in capitals, a tab or CR inside.
  const std::pair<std::string, std::string> cases[] = {
      {"*rebar,element=beam,material=iSteel01,name=rebar-001",
       "*Rebar, Element=Beam, Material=iSteel01, Name=rebar-001"},
      {"*rebar,element=beam,material=a=b,name=x=y", "*REBAR,ELEMENT=BEAM,MATERIAL=a=b,NAME=x=y"},
      {"*rebar,element=beam,material=钢*,name=**", "*rebar ,element=beam,material=钢*,name=**"},
      {"*rebar,element=beam,material=S,name=R,x=1", "*rebar ,element=beam,material=S,name=R,x=1"},
      {"*rebar,element=beam,material=S,name=R,", "*rebar ,element=beam,material=S,name=R,"},
      {"*rebar,element=beam,material=,name=R", "*rebar ,element=beam,material=,name=R"},
      {"*rebar,element=beam,material=S,name=", "*rebar ,element=beam,material=S,name="},
      {"*rebar,element=beam,material=S,NAME=R", "*rebar ,element=beam,material=S,NAME=R"},
      {"*rebar,element=beam,material=S t,name=R", "*rebar ,element=beam,material=S t,name=R"},
      {"*rebar,element=beam,material=\"S,1\",name=R",
       "*rebar ,element=beam,material=\"S,1\",name=R"},
      {"*rebar,element=beam,material=\"S\",name=R", "*rebar ,element=beam,material=\"S\",name=R"},
      {"*rebar,element=beam,material=S,name=R\t1", "*rebar ,element=beam,material=S,name=R\t1"},
      {"*rebar,element=beam,material=S,name=R\r1", "*rebar ,element=beam,material=S,name=R\r1"},
  };
  for (const auto& [listing, other] : cases) {
    const ReadFibers a = ReadFromMemory({{"m.inp", listing + "\n" + data}});
    const ReadFibers b = ReadFromMemory({{"m.inp", other + "\n" + data}});
    EXPECT_EQ(a.fibers, b.fibers) << listing;
    EXPECT_EQ(a.errors, b.errors) << listing;
  }
}

TEST(RebarReader, CountsWhatItPassesOver) {
  const ReadFibers r = ReadFromMemory({{"m.inp",
                                        "*rebar,element=continuum,material=S,name=c1\nS,1,0,0\n"
                                        "*rebar,element=SHELL,material=S,name=s1\n"
                                        "*rebar,element=beam,material=S,name=b1\nS,1,0,0\n"}});
  // Counts the keyword lines of other elements, not their data: c1 has one data line and s1 none,
  // and together they make 2. The five lines counted below include those passed over.
  EXPECT_EQ(r.read.other_rebar, 2);
  EXPECT_EQ(r.read.fibers, 1);
  EXPECT_EQ(r.read.lines, 5);
}

TEST(RebarReader, EachDataLineIsAFiberWhereItStands) {
  const ReadFibers r = ReadFromMemory({{"m.inp",
                                        "*Part, name=Beam\n"
                                        "*rebar,element=beam,material=S,name=R1\n"
                                        "setA, 10, 1, 2\n"
                                        "101, 10, 1, 2\n"
                                        "*End Part\n"
                                        "*rebar,element=beam,material=S,name=R2\n"
                                        "setA, 5E-5, -.5, 1.5D3\n"}});
  // R1 has two data lines and so gives two fibers, both under the part's name, which R2 after *End
  // Part does not carry. The numbers stay as spelled, the D exponent of 1.5D3 included.
  EXPECT_EQ(r.fibers, (std::vector<std::string>{"Beam/setA|R1|S|10|1|2", "Beam/101|R1|S|10|1|2",
                                                "setA|R2|S|5E-5|-.5|1.5D3"}));
  EXPECT_EQ(r.places, (std::vector<std::string>{"m.inp:3", "m.inp:4", "m.inp:7"}));
}

TEST(RebarReader, RefusedLinesNameFileAndLineAndTheRestIsRead) {
  // Put after each case below. It opens with a keyword line, which ends whatever rebar was refused
  // before it, so its one fiber shows that reading went on.
  const std::string good = "*rebar,element=beam,material=S,name=ok\nS,1,0,0\n";
  // Only empty items at the end are dropped: "S,1,0,,," counts as 3 items, while the empty area of
  // "S,,0,0" stays an item and is refused as ''. NAMES is refused since a parameter name may be
  // shortened but not lengthened. A keyword line spread over several lines is named by its first,
  // so the quote left open on the third is told at m.inp:1.
  const struct {
    std::string text;
    // Text taken from the input is changed before it is shown: the escape byte becomes \x1b, and
    // the area of 101 characters is cut after 80 and ends in an ellipsis. A parameter's name
    // appears in capitals, names as 'NAMES'.
    std::vector<std::string> errors;
  } cases[] = {
      {"*rebar,element=beam,material=S\nS,1,0,0\n", {"m.inp:1: *REBAR needs NAME="}},
      {"*rebar,element=beam,name=R\nS,1,0,0\n", {"m.inp:1: *REBAR needs MATERIAL="}},
      {"*rebar,material=S,name=R\nS,1,0,0\n", {"m.inp:1: *REBAR needs ELEMENT="}},
      {"*rebar,element=beam,material=S,name=\nS,1,0,0\n", {"m.inp:1: *REBAR needs NAME="}},
      {"*rebar,element=beam,material,name=R\nS,1,0,0\n", {"m.inp:1: *REBAR needs MATERIAL="}},
      {"*rebar,element=beam,material=S,names=R\nS,1,0,0\n",
       {"m.inp:1: *REBAR has no parameter 'NAMES'"}},
      {"*rebar,element=beam,material=S,name=R,x=1\n", {"m.inp:1: *REBAR has no parameter 'X'"}},
      {"*rebar,element=beam,material=S,name=R,=1\n",
       {"m.inp:1: *REBAR has a parameter without a name"}},
      {"*rebar,element=beam,\n material=S,\n name=\"R\n",
       {"m.inp:1: a double quote is not closed"}},
      {"*rebar,element=beam,material=S,name=R\nS,1,0\n",
       {"m.inp:2: *REBAR data line needs 4 items (element, area, coordinate 1, coordinate 2), "
        "not 3"}},
      {"*rebar,element=beam,material=S,name=R\nS,1,0,0,0\n",
       {"m.inp:2: *REBAR data line needs 4 items (element, area, coordinate 1, coordinate 2), "
        "not 5"}},
      {"*rebar,element=beam,material=S,name=R\nS,1,0,,,\n",
       {"m.inp:2: *REBAR data line needs 4 items (element, area, coordinate 1, coordinate 2), "
        "not 3"}},
      {"*rebar,element=beam,material=S,name=R\n,1,0,0\n",
       {"m.inp:2: the element or element set is empty"}},
      {"*rebar,element=beam,material=S,name=R\nS,x,0,0\n", {"m.inp:2: area 'x' is not a number"}},
      {"*rebar,element=beam,material=S,name=R\nS,1,1;5,0\n",
       {"m.inp:2: coordinate 1 '1;5' is not a number"}},
      {"*rebar,element=beam,material=S,name=R\nS,1,0,1e400\n",
       {"m.inp:2: coordinate 2 '1e400' is out of the double range"}},
      {"*rebar,element=beam,material=S,name=R\nS,,0,0\n", {"m.inp:2: area '' is not a number"}},
      {"*rebar,element=beam,material=S,name=R\n\"S,1,0,0\n",
       {"m.inp:2: a double quote is not closed"}},
      {"*rebar,element=beam,material=S,name=R\nS,\x1b[2J,0,0\n",
       {"m.inp:2: area '\\x1b[2J' is not a number"}},
      {"*rebar,element=beam,material=S,name=R\nS," + std::string(100, '9') + "x,0,0\n",
       {"m.inp:2: area '" + std::string(80, '9') + "…' is not a number"}},
      {"*include\n", {"m.inp:1: *INCLUDE needs INPUT="}},
      {"*include,input=none.inp\n", {"m.inp:1: cannot read 'none.inp': No such file or directory"}},
      {"*part\n", {"m.inp:1: *PART needs NAME="}},
      {"*node, nset=\"a\n1,0,0,0\n", {"m.inp:1: a double quote is not closed"}},
      // One refused line ends its rebar: its later data lines are passed over.
      {"*rebar,element=beam,material=S,name=R\nS,1,0,0\nS,x,0,0\nS,1,0,0\n",
       {"m.inp:3: area 'x' is not a number"}},
  };
  for (const auto& c : cases) {
    const ReadFibers r = ReadFromMemory({{"m.inp", c.text + good}});
    EXPECT_EQ(r.errors, c.errors) << c.text;
    EXPECT_EQ(r.read.error_count, static_cast<std::int64_t>(c.errors.size())) << c.text;
    ASSERT_FALSE(r.fibers.empty()) << c.text;
    EXPECT_EQ(r.fibers.back(), "S|ok|S|1|0|0") << c.text << ": the rest is read";
  }
}

TEST(RebarReader, ErrorsInIncludedFilesNameThatFile) {
  // An INPUT path is taken from the folder of the file that names it: bars/b.inp in models/m.inp
  // opens models/bars/b.inp. The line number 2 counts within that file, its comment line included.
  const ReadFibers r = ReadFromMemory(
      {{"models/m.inp", "*INCLUDE, INPUT=bars/b.inp\n*rebar,element=beam,material=S,name=R\n"},
       {"models/bars/b.inp", "** bars\n*rebar,element=beam,material=S\nS,1,0,0\n"}},
      "models/m.inp");
  EXPECT_EQ(r.errors, std::vector<std::string>{"models/bars/b.inp:2: *REBAR needs NAME="});
}

TEST(RebarReader, IncludeCyclesAndDepthAreRefusedNamingTheChain) {
  std::map<std::string, std::string> deep;
  // d0.inp to d19.inp each include the next. Reading from d0.inp, d16.inp is reached by the
  // sixteenth *INCLUDE and its own would be the seventeenth, so the error stands at d16.inp:1 and
  // the files after it are not reached.
  for (int i = 0; i < 20; ++i) {
    deep["d" + std::to_string(i) + ".inp"] = "*INCLUDE, INPUT=d" + std::to_string(i + 1) + ".inp\n";
  }
  std::string chain17;
  for (int i = 0; i <= 17; ++i) chain17 += (i ? " -> d" : "d") + std::to_string(i) + ".inp";
  const struct {
    std::map<std::string, std::string> files;
    std::string first;
    // A cycle is found on the path with . and .. resolved, as m/../m/./a.inp is m/a.inp, yet the
    // message shows the path as it was put together.
    std::vector<std::string> errors;
  } cases[] = {
      {{{"a.inp", "*include,input=a.inp\n"}}, "a.inp", {"a.inp:1: *INCLUDE cycle: a.inp -> a.inp"}},
      {{{"m/a.inp", "*include,input=b.inp\n"}, {"m/b.inp", "**\n*include,input=../m/./a.inp\n"}},
       "m/a.inp",
       {"m/b.inp:2: *INCLUDE cycle: m/a.inp -> m/b.inp -> m/../m/./a.inp"}},
      {deep, "d0.inp", {"d16.inp:1: *INCLUDE nested more than 16 levels: " + chain17}},
  };
  for (const auto& c : cases) {
    const ReadFibers r = ReadFromMemory(c.files, c.first);
    EXPECT_EQ(r.errors, c.errors) << c.first;
  }
  // Sixteen levels are read.
  deep["d16.inp"] = "*rebar,element=beam,material=S,name=R\nS,1,0,0\n";
  // The changed d16.inp is sixteen levels down and its fiber arrives, which puts the limit exactly
  // between 16 and 17. The cases above hold copies of deep, so the change does not touch them.
  EXPECT_EQ(ReadFromMemory(deep, "d0.inp").fibers, std::vector<std::string>{"S|R|S|1|0|0"});
}

TEST(RebarReader, AFileThatCannotBeOpenedIsNotRead) {
  const ReadFibers r = ReadFromMemory({}, "none.inp");
  // A first file that cannot be opened is told by opened and why; a missing *INCLUDE file gives an
  // error with its line instead, as among the refused lines above.
  EXPECT_FALSE(r.read.opened);
  EXPECT_EQ(r.read.why, "No such file or directory");
}

// What breaks a naive reader: each ends with a clear message or none, and
// returns.
TEST(RebarReader, HostileInputIsReadToTheEnd) {
  const std::string empty_keywords = Repeated("*\n", 100000);
  const std::string empty_rebars = Repeated("*rebar\n", 100000);
  std::string garbage;
  std::uint32_t state = 12345;
  for (int i = 0; i < (1 << 20); ++i) {
    state = state * 1664525u + 1013904223u;
    garbage += static_cast<char>(state >> 24);
  }
  const std::string data = "*rebar,element=beam,material=S,name=R\n";
  const struct {
    const char* why;
    // The NUL row gives its length, 9, because a std::string made from the literal alone would end
    // at the NUL. The continued *node shows that the limit of 65536 bytes holds for the joined
    // line, since each piece is only a comma and a line end.
    std::string text;
    // A value of -1 means the count is not compared: how many lines of the garbage are refused
    // depends on its bytes.
    std::int64_t errors;
    std::string first_error;
  } cases[] = {
      {"NUL bytes", data + std::string("S,1,0\0,0\n", 9), 1,
       "m.inp:2: coordinate 1 '0\\x00' is not a number"},
      {"a 10 MB data line", data + std::string(10 << 20, 'x') + "\n", 1,
       "m.inp:2: a data line longer than 65536 bytes"},
      {"a 10 MB keyword line", "*rebar" + std::string(10 << 20, ' ') + "\n", 1,
       "m.inp:1: a keyword line longer than 65536 bytes"},
      {"a keyword line continued a million times", "*node" + Repeated(",\n", 1 << 20) + "x\n", 1,
       "m.inp:1: a keyword line longer than 65536 bytes"},
      {"10^5 empty keyword lines", empty_keywords, 0, ""},
      {"10^5 *REBAR lines without parameters", empty_rebars, 100000,
       "m.inp:1: *REBAR needs ELEMENT="},
      {"binary garbage", garbage, -1, ""},
  };
  for (const auto& c : cases) {
    // A good rebar closes each text. For the overlong lines the count must stay 1, so the rest of
    // such a line is passed over and nothing after it is refused.
    const ReadFibers r = ReadFromMemory({{"m.inp", c.text + data + "S,1,0,0\n"}});
    if (c.errors >= 0) {
      EXPECT_EQ(r.read.error_count, c.errors) << c.why;
    }
    // The 100000 refused *rebar lines are counted in full, but the messages kept stop at
    // kInputErrorsKept, so the list does not grow with the input.
    EXPECT_LE(r.read.errors.size(), kInputErrorsKept) << c.why;
    if (!c.first_error.empty()) {
      ASSERT_FALSE(r.errors.empty()) << c.why;
      EXPECT_EQ(r.errors.front(), c.first_error) << c.why;
    }
  }
}

TEST(RebarReader, ProgressIsToldAndCanStopTheReading) {
  std::string text = "*rebar,element=beam,material=S,name=R\n";
  for (int i = 0; i < 1000; ++i) text += "S,1," + std::to_string(i) + ",0\n";
  MemoryInputOpener opener({{"m.inp", text}});
  ReadFibers out;
  testing::FiberTextsKept kept(out);
  std::vector<std::int64_t> told;
  ReadOptions options;
  options.progress_every = 300;
  // Called after every 300 fibers; returning false stops the reading. At 300 the answer is true,
  // at 600 it is false since 600 < 600 fails, so 900 is never told and 600 of the 1000 data lines
  // are read.
  options.progress = [&](std::int64_t fibers) {
    told.push_back(fibers);
    return fibers < 600;
  };
  const ReadInput read = ReadRebar("m.inp", opener, kept, options);
  EXPECT_EQ(told, (std::vector<std::int64_t>{300, 600}));
  EXPECT_TRUE(read.cancelled);
  EXPECT_EQ(read.fibers, 600);
}

}  // namespace
}  // namespace kestrova
