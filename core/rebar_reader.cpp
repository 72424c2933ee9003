/*
 * Turns the lines of an input file and its includes into one observer call for each beam rebar
 * data line. Read pulls the lines; a keyword line goes through JoinKeyword to Keyword, which sets
 * the state that gives later lines their meaning: in_rebar_, the name and material, and the
 * current part. Data combines that state with its four items into a fiber. A line that Keyword or
 * Data refuses leaves in_rebar_ false, so the lines after it are passed over until another *REBAR
 * is accepted.
 */
#include "core/rebar_reader.h"

#include <array>

#include "core/input_number.h"
#include "core/keyword_line.h"
#include "core/message_token.h"

namespace kestrova {
namespace {

// MatchParameter's result indexes this list. ELEMENT, MATERIAL and NAME must stay first and in the
// order of kElement, kMaterial and kName, because Rebar keeps a value only when its index is at
// most kName.
constexpr std::array<std::string_view, 6> kRebarParameters = {"ELEMENT",  "MATERIAL",    "NAME",
                                                              "GEOMETRY", "ORIENTATION", "SINGLE"};
constexpr int kElement = 0, kMaterial = 1, kName = 2;
constexpr std::array<std::string_view, 1> kIncludeParameters = {"INPUT"};
constexpr std::array<std::string_view, 1> kPartParameters = {"NAME"};

// A carriage return counts as blank, so a line that still carries one from a CRLF file does not
// end in an item with '\r' in it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the same characters and lives no longer than they do; text of blanks
// only comes back empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) { return "'" + MessageToken(text) + "'"; }

// ASCII letters without case: "Beam" and "BEAM" are the same.
bool SameWithoutCase(std::string_view a, std::string_view b) {
  // The loop indexes both texts by a's length, so the lengths must agree first.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only a to z are shifted: other bytes compare as they are, and the locale has no say.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

// Serves one reading: the counts, the part and the rebar state are never reset, so ReadRebar
// builds a new Reader for each call.
class Reader {
 public:
  Reader(InputOpener& opener, ReadFiberObserver& observer, const ReadOptions& options)
      : lines_(opener), observer_(observer), options_(options) {}

  ReadInput Read(const std::string& path);

 private:
  void Refuse(const std::string& file, std::int64_t line, std::string message);
  // Blames the line read last, which fits data lines. Keyword problems pass keyword_file_ and
  // keyword_line_ instead, since joining may have moved on by several lines.
  void Refuse(std::string message) { Refuse(lines_.file(), lines_.line_number(), message); }
  void TakeReadProblem();
  // The keyword line starting with `first`, continuations joined; false when
  // it was too long (refused) and is passed over.
  bool JoinKeyword(std::string_view first);
  void Keyword();
  // The listing's own keyword line, read at once; false for any other.
  bool ListingRebar();
  void Rebar();
  void Data(std::string_view line);
  // The value of the one parameter of `names` a keyword takes, or the
  // problem in `why`.
  bool OneParameter(std::span<const std::string_view> names, std::string_view& value,
                    std::string& why) const;

  InputLines lines_;
  ReadFiberObserver& observer_;
  // Held by reference, so the options must outlive the reader; the default argument of ReadRebar
  // lasts until the full expression with the call ends.
  const ReadOptions& options_;
  ReadInput result_;

  KeywordLine keyword_;
  std::string keyword_text_;       // a keyword line joined from several
  // Points into the current line or into keyword_text_, so it is good only until the next line is
  // asked for.
  std::string_view keyword_view_;  // the keyword line being read
  // Where the keyword line began, kept because lines_ may have moved into another line by the time
  // a problem is found.
  std::string keyword_file_;
  std::int64_t keyword_line_ = 0;

  std::string part_;
  bool in_part_ = false;
  bool in_rebar_ = false;
  std::string name_, material_;
  std::string unquoted_;  // a data line's items without their quotes, when it has any
  // The fiber count at which the progress hook is due next.
  std::int64_t next_progress_ = 0;
};

// Past kInputErrorsKept only the count grows, so a file full of bad lines cannot fill the memory
// with messages.
void Reader::Refuse(const std::string& file, std::int64_t line, std::string message) {
  if (result_.errors.size() < kInputErrorsKept) {
    result_.errors.push_back({file, line, std::move(message)});
  }
  ++result_.error_count;
}

// Moves a problem met by the line source into the errors; one with an empty message is dropped. It
// is asked after each line that arrives, and once more after Read's loop for a problem met when no
// further line came.
void Reader::TakeReadProblem() {
  if (!lines_.has_read_problem()) return;
  InputError problem = lines_.TakeReadProblem();
  if (!problem.message.empty()) Refuse(problem.file, problem.line, std::move(problem.message));
}

ReadInput Reader::Read(const std::string& path) {
  // A first file that cannot be opened is told through opened and why, and adds nothing to errors.
  if (!lines_.Open(path, result_.why)) {
    result_.opened = false;
    return result_;
  }
  next_progress_ = options_.progress_every;
  std::string_view line;
  while (lines_.Next(line)) {
    TakeReadProblem();
    // JoinKeyword counts the lines it takes itself, so continuation lines are in this total too.
    ++result_.lines;
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    if (start == line.size()) continue;  // blank
    if (line[start] == '*') {
      if (line.size() > start + 1 && line[start + 1] == '*') continue;  // a comment
      if (JoinKeyword(line.substr(start))) Keyword();
    } else if (in_rebar_) {
      Data(line);
      // Equality is enough, because Data adds at most one fiber and the target moves on as soon as
      // it is met. With progress_every 500 the hook hears 500, 1000, 1500.
      if (options_.progress_every > 0 && result_.fibers == next_progress_ && options_.progress) {
        next_progress_ += options_.progress_every;
        if (!options_.progress(result_.fibers)) {
          result_.cancelled = true;
          break;
        }
      }
    }
  }
  TakeReadProblem();
  return result_;
}

bool Reader::JoinKeyword(std::string_view first) {
  // Assigned only on a change, which spares a string copy for each keyword line of the same file.
  if (keyword_file_ != lines_.file()) keyword_file_ = lines_.file();
  keyword_line_ = lines_.line_number();
  bool too_long = lines_.line_too_long();
  // Most keyword lines go on in no other line: they are read where they
  // stand, until the next line is asked for.
  keyword_view_ = first;
  if (Trimmed(first).ends_with(',')) {
    // Copied before Next is called, because the view in first does not outlast the current line.
    keyword_text_.assign(first);
    std::string_view line = first;
    while (Trimmed(line).ends_with(',')) {
      // When the input ends after a comma, the text joined so far is read as it stands.
      if (!lines_.Next(line)) break;
      TakeReadProblem();
      ++result_.lines;
      if (Trimmed(line).starts_with("**")) {
        line = ",";  // a comment within: the keyword goes on after it
        continue;
      }
      // Once the text is too long nothing more is appended, but the loop still takes the remaining
      // continuation lines, which would otherwise be read as lines of their own. With a limit of
      // 65536, 60000 bytes kept and a line of 6000 are too long.
      too_long = too_long || lines_.line_too_long() ||
                 keyword_text_.size() + line.size() > kMaxInputLineBytes;
      if (!too_long) keyword_text_.append(line);
    }
    keyword_view_ = keyword_text_;
  }
  if (too_long) {
    // The keyword is not known, so the data lines after it must not be added to the rebar before
    // it.
    in_rebar_ = false;
    Refuse(keyword_file_, keyword_line_,
           "a keyword line longer than " + std::to_string(kMaxInputLineBytes) + " bytes");
  }
  return !too_long;
}

bool Reader::OneParameter(std::span<const std::string_view> names, std::string_view& value,
                          std::string& why) const {
  const std::string keyword(keyword_.keyword());
  // The last match decides: of a parameter given twice the later one counts, and if that one is
  // empty the parameter is missing.
  bool found = false;
  for (const KeywordParameter& parameter : keyword_.parameters()) {
    const int match = MatchParameter(parameter.name, names);
    if (match < 0) continue;  // other parameters have no say here
    found = parameter.has_value && !parameter.value.empty();
    value = parameter.value;
  }
  if (!found) why = "*" + keyword + " needs " + std::string(names[0]) + "=";
  return found;
}

// A shortcut for one exact lower-case spelling. No member changes until every test has passed, so
// after false Keyword can read the same line the general way.
bool Reader::ListingRebar() {
  // "*rebar,element=beam,material=M,name=N" with no blank, quote or other
  // comma: what KeywordLine would read, without its general work.
  static constexpr std::string_view kStart = "*rebar,element=beam,material=";
  const std::string_view text = keyword_view_;
  if (!text.starts_with(kStart)) return false;
  const std::string_view rest = text.substr(kStart.size());
  const std::size_t comma = rest.find(',');
  // An empty material or a missing name is left to the general way, which words the refusal.
  if (comma == 0 || comma == std::string_view::npos) return false;
  const std::string_view name = rest.substr(comma + 1);
  if (!name.starts_with("name=") || name.size() == 5) return false;
  // Without a branch for each byte: this is most of the file's keyword lines.
  static constexpr std::array<unsigned char, 256> kOther = [] {
    std::array<unsigned char, 256> other{};
    for (const unsigned char c : {' ', '\t', '\r', '"'}) other[c] = 1;
    return other;
  }();
  unsigned other = 0, commas = 0;
  for (const char c : rest) {
    // The cast matters: a plain char may be signed, and a byte above 127 would then give a
    // negative index.
    other |= kOther[static_cast<unsigned char>(c)];
    commas += c == ',';
  }
  // The one comma allowed is the one after the material: "S1,name=bar-1" gives material S1 and
  // name bar-1. A second would mean a further parameter.
  if (other != 0 || commas != 1) return false;
  in_rebar_ = true;
  material_ = rest.substr(0, comma);
  name_ = name.substr(5);
  return true;
}

void Reader::Keyword() {
  if (ListingRebar()) return;
  if (!keyword_.Read(keyword_view_)) {
    in_rebar_ = false;
    Refuse(keyword_file_, keyword_line_, keyword_.problem());
    return;
  }
  const std::string_view keyword = keyword_.keyword();
  std::string why;
  std::string_view value;
  if (keyword == "INCLUDE") {
    // Not the end of a rebar: the included lines may be its data lines.
    if (!OneParameter(kIncludeParameters, value, why) || !(why = lines_.Include(value)).empty()) {
      in_rebar_ = false;
      Refuse(keyword_file_, keyword_line_, why);
    }
    return;
  }
  // Any keyword that gets here ends the rebar before it, known or not; Rebar sets the flag again
  // only after its last check.
  in_rebar_ = false;
  if (keyword == "REBAR") {
    Rebar();
  } else if (keyword == "PART") {
    if (OneParameter(kPartParameters, value, why)) {
      part_ = value;
      in_part_ = true;
    } else {
      Refuse(keyword_file_, keyword_line_, why);
    }
  } else if (keyword == "ENDPART") {
    part_.clear();
    in_part_ = false;
  }
}

// Looks at the parameter names first, so an unknown one is refused even where ELEMENT is not BEAM.
void Reader::Rebar() {
  std::string_view values[3];
  bool given[3] = {false, false, false};
  for (const KeywordParameter& parameter : keyword_.parameters()) {
    const int match = MatchParameter(parameter.name, kRebarParameters);
    if (match == kUnknownParameter || match == kAmbiguousParameter) {
      Refuse(keyword_file_, keyword_line_,
             parameter.name.empty()
                 ? "*REBAR has a parameter without a name"
                 : "*REBAR has no parameter " + Quoted(parameter.name) +
                       (match == kAmbiguousParameter ? " (it begins more than one)" : ""));
      return;
    }
    // Higher indexes would run past the arrays of three. A repeated parameter overwrites the
    // earlier one, and an empty repeat makes it count as not given.
    if (match <= kName) {
      given[match] = parameter.has_value && !parameter.value.empty();
      values[match] = parameter.value;
    }
  }
  if (!given[kElement]) return Refuse(keyword_file_, keyword_line_, "*REBAR needs ELEMENT=");
  // Tested before MATERIAL and NAME, so other kinds of rebar are counted and not refused for
  // lacking them.
  if (!SameWithoutCase(values[kElement], "BEAM")) {
    ++result_.other_rebar;
    return;
  }
  if (!given[kMaterial]) return Refuse(keyword_file_, keyword_line_, "*REBAR needs MATERIAL=");
  if (!given[kName]) return Refuse(keyword_file_, keyword_line_, "*REBAR needs NAME=");
  // Copied into members, as every data line that follows needs them after the keyword line is
  // gone.
  material_ = values[kMaterial];
  name_ = values[kName];
  in_rebar_ = true;
}

// The observer is called only after all four items have been read, so a refused line never gives
// half a fiber.
void Reader::Data(std::string_view line) {
  if (lines_.line_too_long()) {
    in_rebar_ = false;
    return Refuse("a data line longer than " + std::to_string(kMaxInputLineBytes) + " bytes");
  }
  // The items, split at commas outside double quotes; empty ones at the end
  // do not count.
  std::string_view items[4];
  // count is the number of items the commas make, used the place of the last one that is not
  // empty. "12, 1.5, 0, 3,," has count 6 and used 4 and is accepted.
  std::size_t count = 0, used = 0;
  if (line.find('"') == std::string_view::npos) {
    std::size_t at = 0;
    for (;;) {
      const std::size_t comma = line.find(',', at);
      const std::string_view item =
          Trimmed(line.substr(at, comma == std::string_view::npos ? line.npos : comma - at));
      // Items past the fourth are counted but not stored.
      if (count < std::size(items)) items[count] = item;
      if (!item.empty()) used = count + 1;
      ++count;
      if (comma == std::string_view::npos) break;
      at = comma + 1;
    }
  } else {
    // Dropping quotes and commas only shortens the text, so the space reserved is enough and no
    // append moves the characters the items point at.
    unquoted_.clear();
    unquoted_.reserve(line.size());  // the views below stay valid
    std::size_t begin = 0;
    bool quoted = false;
    auto end_item = [&] {
      // begin is where the current item starts in unquoted_. Trimming comes after the quotes are
      // gone, so blanks just inside them go too.
      const std::string_view item = Trimmed(std::string_view(unquoted_).substr(begin));
      if (count < std::size(items)) items[count] = item;
      if (!item.empty()) used = count + 1;
      ++count;
      begin = unquoted_.size();
    };
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        // A comma between quotes is part of the item: the line "a,b",1,2,3 with its quotes gives
        // the four items a,b and 1 and 2 and 3.
        end_item();
      } else {
        unquoted_ += c;
      }
    }
    if (quoted) {
      in_rebar_ = false;
      return Refuse("a double quote is not closed");
    }
    // No comma follows the last item, so it is ended here.
    end_item();
  }
  // used is 4 when only empty items follow the fourth. count is 4 also when the last of four is
  // empty; that item then goes on to ReadInputNumber.
  if (used != 4 && count != 4) {
    in_rebar_ = false;
    return Refuse(
        "*REBAR data line needs 4 items (element, area, coordinate 1, coordinate 2), not " +
        std::to_string(count < 4 ? count : used));
  }
  ReadFiber fiber;
  fiber.element = items[0];
  if (fiber.element.empty()) {
    in_rebar_ = false;
    return Refuse("the element or element set is empty");
  }
  static constexpr const char* kWhat[] = {"area", "coordinate 1", "coordinate 2"};
  // In the order of kWhat; items[i + 1] belongs to values[i], as the element comes first.
  double* values[] = {&fiber.area, &fiber.coord1, &fiber.coord2};
  for (int i = 0; i < 3; ++i) {
    const InputNumberRead read = ReadInputNumber(items[i + 1], *values[i]);
    if (read != InputNumberRead::kRead) {
      in_rebar_ = false;
      return Refuse(std::string(kWhat[i]) + " " + Quoted(items[i + 1]) +
                    (read == InputNumberRead::kOutOfRange ? " is out of the double range"
                                                          : " is not a number"));
    }
  }
  fiber.area_text = items[1];
  fiber.coord1_text = items[2];
  fiber.coord2_text = items[3];
  fiber.part = part_;
  fiber.in_part = in_part_;
  fiber.name = name_;
  fiber.material = material_;
  fiber.file = lines_.file();
  fiber.line = lines_.line_number();
  ++result_.fibers;
  observer_.OnReadFiber(fiber);
}

}  // namespace

ReadInput ReadRebar(const std::string& path, InputOpener& opener, ReadFiberObserver& observer,
                    const ReadOptions& options) {
  return Reader(opener, observer, options).Read(path);
}

}  // namespace kestrova
