// Fuzzes the input-file reader with hostile files and *INCLUDEs among them,
// and checks what it gives rather than mere survival:
//
//   - every fiber's area and coordinates are texts that read back to its
//     values; its element, name and material are not empty;
//   - every refused line names a file the reading opened and a line of it,
//     and at most kInputErrorsKept are kept of the count;
//   - the sections hold every fiber once, and a section's fibers are as many
//     as its check counts;
//   - a second reading gives the same fibers and errors;
//   - the JSON of one reading (where it is not spoiled) is the JSON of two,
//     lists every fiber of every section once, and ends as the form ends.
//
// Input: the files "m.inp" (read first), "a.inp" and "sub/b.inp", in that
// order, separated by the line "--next--"; a file not given does not exist.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/input_number.h"
#include "core/input_source.h"
#include "core/inspect_json.h"
#include "core/read_sections.h"
#include "core/rebar_reader.h"

namespace {

using namespace kestrova;

constexpr std::string_view kSeparator = "\n--next--\n";
const char* const kNames[] = {"m.inp", "a.inp", "sub/b.inp"};

[[noreturn]] void Fail(const std::string& what, const std::map<std::string, std::string>& files) {
  std::fprintf(stderr, "read_input_fuzz: %s\n", what.c_str());
  for (const auto& [name, text] : files) {
    std::fprintf(stderr, "  %s: %zu bytes: %.*s\n", name.c_str(), text.size(),
                 static_cast<int>(text.size() < 2000 ? text.size() : 2000), text.data());
  }
  std::abort();
}

// Each fiber as one text, checked as it comes.
class Kept : public ReadFiberObserver {
 public:
  explicit Kept(const std::map<std::string, std::string>& files) : files_(files) {}
  void OnReadFiber(const ReadFiber& f) override {
    const std::pair<std::string_view, double> numbers[] = {
        {f.area_text, f.area}, {f.coord1_text, f.coord1}, {f.coord2_text, f.coord2}};
    for (const auto& [text, value] : numbers) {
      double read = 0;
      if (ReadInputNumber(text, read) != InputNumberRead::kRead || read != value) {
        Fail("a fiber's number text does not read back to its value: " + std::string(text), files_);
      }
    }
    if (f.element.empty() || f.name.empty() || f.material.empty()) {
      Fail("a fiber without its element, name or material", files_);
    }
    if (f.line < 1) Fail("a fiber before the first line", files_);
    texts.push_back(std::string(f.part) + "|" + std::string(f.element) + "|" + std::string(f.name) +
                    "|" + std::string(f.material) + "|" + std::string(f.area_text) + "|" +
                    std::string(f.file) + ":" + std::to_string(f.line));
  }
  std::vector<std::string> texts;

 private:
  const std::map<std::string, std::string>& files_;
};

std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> files;
  std::size_t begin = 0;
  for (const char* name : kNames) {
    if (begin > input.size()) break;
    std::size_t end = input.find(kSeparator, begin);
    if (end == std::string_view::npos) end = input.size();
    files[name] = std::string(input.substr(begin, end - begin));
    begin = end + kSeparator.size();
  }
  MemoryInputOpener opener(files);

  Kept kept(files);
  ReadSections sections;
  std::string one;
  InspectJsonWriter json([&one](std::string_view piece) { one += piece; }, "m.inp", sections);
  ReadFiberObservers observers;
  observers.Add(kept);
  observers.Add(sections);
  observers.Add(json);
  const ReadInput read = ReadRebar("m.inp", opener, observers);

  if (read.fibers != static_cast<std::int64_t>(kept.texts.size())) {
    Fail("the count of fibers is not the fibers told", files);
  }
  if (read.errors.size() > kInputErrorsKept ||
      read.error_count < static_cast<std::int64_t>(read.errors.size()) ||
      (read.error_count > 0 && read.errors.empty())) {
    Fail("the errors kept do not fit their count", files);
  }
  for (const InputError& error : read.errors) {
    if (!files.contains(error.file) || error.line < 0 || error.message.empty()) {
      Fail("an error names no file or line of the reading: " + error.Text(), files);
    }
  }
  std::int64_t in_sections = 0;
  for (const ReadSection& section : sections.sections()) {
    in_sections += section.check.fibers();
    if (section.check.fibers() < 1 || section.runs < 1 || section.materials.empty()) {
      Fail("a section without fibers, runs or materials", files);
    }
  }
  if (in_sections != read.fibers) Fail("the sections do not hold every fiber once", files);

  Kept again(files);
  ReadSections sections_again;
  std::string two;
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < sections.sections().size(); ++i) all.push_back(i);
  InspectJsonWriter second([&two](std::string_view piece) { two += piece; }, "m.inp", sections,
                           all);
  ReadFiberObservers second_observers;
  second_observers.Add(again);
  second_observers.Add(second);
  const ReadInput read_again = ReadRebar("m.inp", opener, second_observers);
  if (again.texts != kept.texts || read_again.errors != read.errors) {
    Fail("a second reading reads otherwise", files);
  }
  second.End(read);
  if (!json.spoiled()) {
    json.End(read);
    if (one != two) Fail("the JSON of one reading is not that of two", files);
  }
  // A name's newline is written \u000a: a fiber's object starts each line of this form.
  if (Count(two, "\n    {\"number\": ") != static_cast<std::size_t>(read.fibers) ||
      Count(two, "\n  {\"element\": ") != sections.sections().size() ||
      !two.starts_with("{\"format\": \"kestrova-inspect\", \"version\": 1,") ||
      !two.ends_with("]}\n")) {
    Fail("the JSON does not list every fiber and section once in its form", files);
  }
  return 0;
}
