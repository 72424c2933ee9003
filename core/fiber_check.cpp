/*
 * Judges each fiber by its listed texts, parsed back, and turns the tallies into section
 * properties and warnings. OnFiber feeds the area sums and the plastic points, then compares the
 * fiber with what the one before it left behind: area, number and names. The first offender's
 * message is composed on the spot; a later one at most raises a count. Properties() and Warnings()
 * read the state reached so far and leave it unchanged.
 */
#include "core/fiber_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/listed_fiber.h"

namespace kestrova {
namespace {

// The texts the listing writes are plain decimals ("-12.500000", "5E-5",
// "1E18"), read as from_chars reads them whatever the locale.
double Parse(std::string_view text) {
  return ListedValue(text, std::numeric_limits<double>::quiet_NaN());
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Counted(std::int64_t count) {
  return count == 1 ? "1 fiber" : std::to_string(count) + " fibers";
}

}  // namespace

// fibers_ stays 0 until the last step, and that 0 marks the first fiber, for which the remembered
// text, area, number and names are still mere defaults.
void FiberCheck::OnFiber(const Fiber& fiber, const FiberTexts& texts) {
  // A Print writes runs of one area text: it is read once a run.
  if (fibers_ == 0 || texts.area != last_area_text_) {
    last_area_text_ = texts.area;
    last_area_read_ = Parse(texts.area);
  }
  const double area = last_area_read_;
  const double x1 = Parse(texts.coordinate1), x2 = Parse(texts.coordinate2);
  sums_.Add(area, x1, x2);
  plastic_.Add(area, x1, x2);

  // Bits are compared, not values: a run of one NaN is then still one run, where != would judge it
  // anew at each fiber.
  if (fibers_ == 0 || std::memcmp(&last_area_, &fiber.area, sizeof(double)) != 0) {
    last_area_ = fiber.area;
    const double off = area - fiber.area;
    // The limit is relative: 0.00123456 written as 0.001235 is off by 4.4e-7, over the 1.2e-7
    // allowed. A NaN difference compares false, so it is not counted here.
    last_area_off_ = std::fabs(off) > 1e-4 * std::fabs(fiber.area);
    if (last_area_off_ && imprecise_ == 0) {
      imprecise_first_ = "rebar-" + std::string(texts.number) + ": area " +
                         MessageNumber(fiber.area) + " is written " + Quoted(texts.area);
      // An area of 0 has no relative error, so the percentage is left out instead of dividing by
      // 0.
      if (fiber.area != 0)
        imprecise_first_ += " (" + MessagePercent(off / std::fabs(fiber.area)) + ")";
    }
  }
  if (last_area_off_) ++imprecise_;
  // Negated so that NaN is counted too.
  if (!(area > 0)) {
    if (not_positive_++ == 0) {
      not_positive_first_ =
          "rebar-" + std::string(texts.number) + " has area " + Quoted(texts.area);
    }
  }

  // Numbers must start at 1 or more and rise strictly. Each is held against the one just before,
  // not the highest so far: 5, 3, 4 counts once, at 3.
  if (fibers_ == 0 ? fiber.number <= 0 : fiber.number <= last_number_) {
    if (wraps_++ == 0) {
      if (fibers_ == 0) {
        wrap_first_ = "fiber numbers start at " + std::to_string(fiber.number) + " (0 or below)";
      } else if (last_number_ == std::numeric_limits<std::int32_t>::max()) {
        wrap_first_ = "fiber numbers pass 2147483647: rebar-2147483647 is followed by rebar-" +
                      std::string(texts.number);
      } else {
        wrap_first_ = "fiber numbers go back from " + std::to_string(last_number_) + " to " +
                      std::to_string(fiber.number) + ", so names may repeat";
      }
    }
  }
  last_number_ = fiber.number;

  // A Print passes the same two names to every fiber: each is judged once.
  if (fibers_ == 0 || texts.element != last_element_) {
    last_element_ = texts.element;
    CheckName(texts.element, "element name");
  }
  if (fibers_ == 0 || texts.material != last_material_) {
    last_material_ = texts.material;
    CheckName(texts.material, "material name");
  }
  ++fibers_;
}

std::string NameCommaMessage(std::string_view name, const char* what) {
  if (name.empty()) return std::string("the ") + what + " is empty";
  if (name.find(',') == std::string_view::npos) return {};
  return std::string("the ") + what + " " + Quoted(name) +
         " holds \",\", which the solver reads as a field separator";
}

std::string NameNotAsciiMessage(std::string_view name, const char* what) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unsigned, so that both halves index the digits within 0 to 15: 0xE9 gives 14 and 9, hence
    // "E9".
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c > 0x7E) {
      char hex[8];
      const char* digits = "0123456789ABCDEF";
      hex[0] = digits[c >> 4];
      hex[1] = digits[c & 15];
      hex[2] = '\0';
      return std::string("the ") + what + " holds byte 0x" + hex + " at position " +
             std::to_string(i + 1) + ", outside printable ASCII";
    }
  }
  return {};
}

// An empty string means no message yet, so the first name at fault keeps its place. OnFiber passes
// the element before the material, so the element's message wins when both fail at one fiber.
void FiberCheck::CheckName(std::string_view name, const char* what) {
  if (comma_.empty()) comma_ = NameCommaMessage(name, what);
  if (not_ascii_.empty()) not_ascii_ = NameNotAsciiMessage(name, what);
}

void FiberCheck::OnExpect(std::int64_t count) { plastic_.Expect(count); }

SectionProperties FiberCheck::Properties() const {
  SectionProperties p = sums_.Properties();
  plastic_.SetModuli(p);
  return p;
}

std::vector<CheckWarning> FiberCheck::Warnings() const {
  std::vector<CheckWarning> warnings;
  if (imprecise_ > 0) {
    warnings.push_back({"area-precision", imprecise_first_ +
                                              "; six decimals are too few in this length unit (" +
                                              Counted(imprecise_) + ")"});
  }
  if (not_positive_ > 0) {
    warnings.push_back({"area-not-positive", not_positive_first_ + ", zero or negative (" +
                                                 Counted(not_positive_) + ")"});
  }
  if (wraps_ > 0) warnings.push_back({"numbers-wrap", wrap_first_});
  if (!comma_.empty()) warnings.push_back({"name-comma", comma_});
  if (!not_ascii_.empty()) warnings.push_back({"name-not-ascii", not_ascii_});
  return warnings;
}

}  // namespace kestrova
