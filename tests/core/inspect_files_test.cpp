// The file forms of an input file read back: JSON grouped by section from a
// second reading, whatever order the sections' fibers come in; CSV in
// reading order.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/input_source.h"
#include "core/inspect_csv.h"
#include "core/inspect_json.h"
#include "core/read_sections.h"
#include "core/rebar_reader.h"

namespace kestrova {
namespace {

// Holds the JSON that one text gives by two routes, so that a test can compare them. An empty
// first stands for a spoiled reading. Finished JSON is never empty, because even a text with no
// section gives the outer object.
struct JsonRead {
  std::string first;   // of one reading, "" when it was spoiled
  std::string second;  // of a second reading
  int pieces = 0;      // how many pieces the first went out in
};

// The JSON of `text` with the sections `wanted` (all when empty), of one
// reading and of two.
JsonRead Json(const std::string& text, std::vector<std::size_t> wanted = {}) {
  // The one opener serves three readings of the same text: one to number the sections, one for
  // first and one for second.
  MemoryInputOpener opener({{"m.inp", text}});
  // The numbers of the sections `wanted` names, from a reading of their own.
  ReadSections known;
  // Sections are numbered from 0 in the order the text first names them, so in a text that brings
  // up A, B and C, wanted {0, 2} means A and C.
  ReadRebar("m.inp", opener, known);
  std::function<bool(const ReadSection&)> picked;
  if (!wanted.empty()) {
    // Sections are matched by the key of part and element, not by position, since the predicate is
    // handed a section without its number. It refers to known, which therefore has to outlive the
    // first writer, while wanted is copied because it belongs to the call.
    picked = [&known, wanted](const ReadSection& s) {
      for (const std::size_t i : wanted) {
        const ReadSection& w = known.sections()[i];
        if (SectionKey(s.in_part, s.part, s.element) == SectionKey(w.in_part, w.part, w.element)) {
          return true;
        }
      }
      return false;
    };
  } else {
    // With nothing asked for, picked stays an empty function, but the second writer takes a list
    // of numbers, so all of them are spelled out here. A text without sections leaves the list
    // empty.
    for (std::size_t i = 0; i < known.sections().size(); ++i) wanted.push_back(i);
  }

  JsonRead json;
  ReadSections sections;
  // The first writer works from a single reading and can only put out text as fibers arrive. Its
  // pieces are joined here in the order they come.
  InspectJsonWriter first(
      [&](std::string_view piece) {
        json.first += piece;
        ++json.pieces;
      },
      "m.inp", sections, picked);
  // One reading feeds both observers, so the first writer works while sections is still filling
  // up. The second writer below starts with the finished list.
  ReadFiberObservers both;
  both.Add(sections);
  both.Add(first);
  const ReadInput read = ReadRebar("m.inp", opener, both);
  // A spoiled writer may already have put out some pieces. They are thrown away and End is not
  // called, so half a text can't pass for a result. The count in pieces is kept.
  if (first.spoiled()) {
    json.first.clear();
  } else {
    first.End(read);
  }
  // The numbers in wanted come from known but are used here with sections. They agree because both
  // were filled from the same text.
  InspectJsonWriter second([&](std::string_view piece) { json.second += piece; }, "m.inp", sections,
                           wanted);
  ReadRebar("m.inp", opener, second);
  // The errors come from the reading before. This reading's own result is dropped, as the same
  // text gives the same one.
  second.End(read);
  return json;
}

// Each section's elements and its fibers' names, in the order the JSON has them.
std::string Outline(const std::string& json) {
  // Scans for quotation marks and tests for the two keys at each. An element adds a blank and its
  // value, a name adds a comma and its value, so A with r1 and r2 followed by B with r2 gives "
  // A,r1,r2 B,r2". Values end at the next quotation mark, so names holding an escaped one don't
  // suit it.
  std::string outline;
  for (std::size_t at = 0; (at = json.find('"', at)) != std::string::npos;) {
    for (const char* key : {"\"element\": \"", "\"name\": \""}) {
      if (json.compare(at, std::strlen(key), key) == 0) {
        const std::size_t begin = at + std::strlen(key);
        outline += std::string(key[1] == 'e' ? " " : ",") +
                   json.substr(begin, json.find('"', begin) - begin);
      }
    }
    // Steps past the mark just tested; without it find would return the same place forever.
    ++at;
  }
  return outline;
}

TEST(InspectJson, IsTheIssuesFormExactly) {
  const JsonRead json = Json(
      "*Part, name=Beam\n*rebar,element=beam,material=S,name=rebar-001\n"
      "A,1,-1.5,2E3\n*End Part\n*rebar,element=beam,material=St\\1,name=x\n"
      "7,0,0,0\n*rebar\n");
  EXPECT_EQ(json.first, json.second);
  EXPECT_EQ(
      json.second,
      "{\"format\": \"kestrova-inspect\", \"version\": 1,\n"
      " \"file\": \"m.inp\",\n"
      " \"sections\": [\n"
      "  {\"element\": \"A\", \"part\": \"Beam\",\n"
      "   \"fibers\": [\n"
      "    {\"number\": 1, \"name\": \"rebar-001\", \"area\": \"1\", \"coord1\": \"-1.5\", "
      "\"coord2\": \"2E3\", \"material\": \"S\", \"file\": \"m.inp\", \"line\": 3}\n"
      "   ],\n"
      "   \"properties\": {\"fibers\": {\"A\": 1, \"c1\": -1.5, \"c2\": 2000, \"I11\": 0, "
      "\"I22\": 0, \"I12\": 0, \"Z1\": 0, \"Z2\": 0, \"I1\": 0, \"I2\": 0, \"alpha\": null}},\n"
      "   \"warnings\": []},\n"
      "  {\"element\": \"7\", \"part\": null,\n"
      "   \"fibers\": [\n"
      "    {\"number\": null, \"name\": \"x\", \"area\": \"0\", \"coord1\": \"0\", "
      "\"coord2\": \"0\", \"material\": \"St\\\\1\", \"file\": \"m.inp\", \"line\": 6}\n"
      "   ],\n"
      "   \"properties\": {\"fibers\": {\"A\": 0, \"c1\": null, \"c2\": null, "
      "\"I11\": null, \"I22\": null, \"I12\": null, \"Z1\": null, \"Z2\": null, "
      "\"I1\": null, \"I2\": null, \"alpha\": null}},\n"
      "   \"warnings\": [\n"
      "    {\"code\": \"area-not-positive\", \"message\": \"x at m.inp:6 has area "
      "\\\"0\\\", zero or negative (1 fiber)\"}\n"
      "   ]}\n"
      " ],\n"
      " \"errors\": [\n"
      "  {\"file\": \"m.inp\", \"line\": 7, \"message\": \"*REBAR needs ELEMENT=\"}\n"
      " ]}\n");
}

// A fiber's object as its name and material need: as they stand when plain,
// escaped when not, the material's text made again when it changes.
TEST(InspectJson, EachFibersNameAndMaterialAreEscapedWhenTheyNeedIt) {
  // The last two columns are JSON as it should appear, already escaped. A number is expected from
  // the text after the hyphen: -001 gives 1 and --005 gives -5, but no hyphen, or more digits than
  // an integer holds, gives null.
  const struct {
    const char* name;
    const char* material;
    const char* number_and_name;
    const char* material_json;
  } cases[] = {
      {"rebar-001", "S", "1, \"name\": \"rebar-001\"", "\"S\""},
      {"rebar--005", "S", "-5, \"name\": \"rebar--005\"", "\"S\""},
      {"a\\b-7", "St\\1", "7, \"name\": \"a\\\\b-7\"", "\"St\\\\1\""},
      {"\xE9\x92\xA2", "\xE9\x92\xA2", "null, \"name\": \"\xE9\x92\xA2\"", "\"\xE9\x92\xA2\""},
      {"bad\xFF-3", "M\x01", "3, \"name\": \"bad\\ufffd-3\"", "\"M\\u0001\""},
      {"del\x7F", "q", "null, \"name\": \"del\\u007f\"", "\"q\""},
      {"r-99999999999999999999", "S", "null, \"name\": \"r-99999999999999999999\"", "\"S\""},
  };
  std::string text, expected;
  int line = 0, fiber = 0;  // the file's line, the fiber's number in it
  for (const auto& c : cases) {
    text += std::string("*rebar,element=beam,material=") + c.material + ",name=" + c.name + "\n";
    ++line;
    for (int again = 0; again < 2; ++again) {
      text += "A,1,2," + std::to_string(++fiber) + "\n";
      expected += std::string(fiber == 1 ? "\n" : ",\n") + "    {\"number\": " + c.number_and_name +
                  ", \"area\": \"1\", \"coord1\": \"2\", \"coord2\": \"" + std::to_string(fiber) +
                  "\", \"material\": " + c.material_json +
                  ", \"file\": \"m.inp\", \"line\": " + std::to_string(++line) + "}";
    }
  }
  const JsonRead json = Json(text);
  EXPECT_EQ(json.first, json.second);
  // The bracket in the key tells the fiber list from the properties' "fibers", which opens with a
  // brace. Fiber lines are indented by four blanks, so a line of three blanks and a bracket can
  // only be the list's end.
  const std::size_t begin = json.first.find("\"fibers\": [") + std::strlen("\"fibers\": [");
  EXPECT_EQ(json.first.substr(begin, json.first.find("\n   ]") - begin), expected);
}

// One reading is enough when no wanted section gets another fiber after the next wanted one has
// begun. In the fifth case B comes between and after A's fibers, but only A and C are wanted and A
// is done before C starts. In the fourth, A returns after C, which spoils it.
TEST(InspectJson, GroupsFibersBySectionWhateverOrderTheyComeIn) {
  const std::string r1 = "*rebar,element=beam,material=S,name=r1\n";
  const std::string r2 = "*rebar,element=beam,material=S,name=r2\n";
  const std::string r3 = "*rebar,element=beam,material=S,name=r3\n";
  const struct {
    const char* why;
    std::string text;
    std::vector<std::size_t> wanted;
    std::string outline;
    bool one_reading;  // whether one reading writes it
  } cases[] = {
      {"one after another",
       r1 + "A,1,0,0\n" + r2 + "A,1,1,0\nB,1,0,0\n" + r3 + "B,1,1,0\n",
       {},
       " A,r1,r2 B,r2,r3",
       true},
      {"interleaved: B held while A goes on",
       r1 + "A,1,0,0\nB,1,0,0\n" + r2 + "A,1,1,0\nB,1,1,0\n" + r3 + "A,1,2,0\n",
       {},
       " A,r1,r2,r3 B,r1,r2",
       false},
      {"a third section done before the second",
       r1 + "A,1,0,0\nB,1,0,0\nC,1,0,0\n" + r2 + "C,1,1,0\nA,1,1,0\n" + r3 + "B,1,1,0\n",
       {},
       " A,r1,r2 B,r1,r3 C,r1,r2",
       false},
      {"some sections, in the order asked for",
       r1 + "A,1,0,0\nB,1,0,0\nC,1,0,0\n" + r2 + "C,1,1,0\nA,1,1,0\n",
       {0, 2},
       " A,r1,r2 C,r1,r2",
       false},
      {"some sections, the others between them",
       r1 + "A,1,0,0\nB,1,0,0\n" + r2 + "A,1,1,0\nB,1,1,0\nC,1,0,0\n" + r3 + "B,1,2,0\nC,1,1,0\n",
       {0, 2},
       " A,r1,r2 C,r2,r3",
       true},
      {"no section", "*node\n1,0,0\n", {}, "", true},
  };
  for (const auto& c : cases) {
    const JsonRead json = Json(c.text, c.wanted);
    EXPECT_EQ(Outline(json.second), c.outline) << c.why;
    EXPECT_EQ(!json.first.empty(), c.one_reading) << c.why;
    if (c.one_reading) {
      // Compared only here, since a spoiled first is empty and could not equal second.
      EXPECT_EQ(json.first, json.second) << c.why;
    }
  }
}

TEST(InspectJson, StreamsAFileOfOneSectionInPieces) {
  std::string text = "*rebar,element=beam,material=S,name=r\n";
  // The 20000 fibers make more than two megabytes of JSON, so the count of pieces shows that text
  // goes out during the reading and is not saved up for the end.
  for (int i = 0; i < 20000; ++i) text += "A,1," + std::to_string(i) + ",0\n";
  const JsonRead json = Json(text);
  EXPECT_GT(json.pieces, 10);
  EXPECT_EQ(json.first, json.second);
  EXPECT_TRUE(json.first.ends_with("\"errors\": []}\n"));
}

TEST(InspectJson, SaysHowManyRefusedLinesItDoesNotList) {
  std::string text;
  // Each line is refused for want of ELEMENT=. The first 1000 are listed, and the other 5 share
  // one closing entry whose line is null.
  for (int i = 0; i < 1005; ++i) text += "*rebar\n";
  const std::string json = Json(text).first;
  EXPECT_NE(json.find("{\"file\": \"m.inp\", \"line\": 1000, \"message\": \"*REBAR needs "
                      "ELEMENT=\"},\n  {\"file\": \"m.inp\", \"line\": null, \"message\": \"5 more "
                      "refused lines are not listed\"}\n ]}\n"),
            std::string::npos)
      << json.substr(json.size() - 300);
}

// The number column keeps its zeros (001), unlike the JSON, and is empty for a name without one. A
// material with a comma is quoted again. The included setA is shown as SETA, the spelling that
// first named that section outside the part, and the header before *INCLUDE still supplies its
// name and material.
TEST(InspectCsv, RowsInReadingOrderWithTheirSectionAndPlace) {
  MemoryInputOpener opener(
      {{"m.inp",
        "*Part, name=Beam\n*rebar,element=beam,material=\"Steel, B500\",name=rebar-001\n"
        "setA,1,0,0\n101,2,1,0\n*End Part\n*rebar,element=beam,material=S,name=\"x\"\"\"\n"
        "SETA,3,0.5,-1\n*INCLUDE,INPUT=sub/b.inp\n"},
       {"sub/b.inp", "setA,4,0,0\n"}});
  ReadSections sections;
  std::string out;
  InspectCsvWriter csv([&](std::string_view piece) { out += piece; }, sections);
  ReadFiberObservers both;
  both.Add(sections);
  both.Add(csv);
  ReadRebar("m.inp", opener, both);
  // The text is compared only after Finish, once the writer has been told that no more rows come.
  csv.Finish();
  EXPECT_EQ(out,
            "part,element,number,name,area,coord1,coord2,material,file,line\n"
            "Beam,setA,001,rebar-001,1,0,0,\"Steel, B500\",m.inp,3\n"
            "Beam,101,001,rebar-001,2,1,0,\"Steel, B500\",m.inp,4\n"
            ",SETA,,x,3,0.5,-1,S,m.inp,7\n"
            ",SETA,,x,4,0,0,S,sub/b.inp,1\n");
}

}  // namespace
}  // namespace kestrova
