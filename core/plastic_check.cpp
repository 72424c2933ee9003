/*
 * Compares the section properties of the fibers with those of the exact shape and words the
 * warnings about what is too far off. PageCountsRaised works out beforehand which counts can be
 * multiplied by 4 and packs a second Print into a callable; AddPlasticWarnings picks the
 * properties to warn about, runs that callable at most once and shares its result among the
 * warnings. WillMoreFibersHelp ends each message by setting the error of the second Print against
 * the first, with a reason drawn from the pieces' fibers or the area decimals.
 */
#include "core/plastic_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "core/check_figure.h"
#include "core/page_input.h"
#include "core/print.h"
#include "core/print_error.h"

namespace kestrova {
namespace {

struct Property {
  const char* name;
  double SectionProperties::*member;
  // Axes count from 1, so arrays held per axis are indexed with axis - 1.
  int axis;
  bool moment;  // a second moment: every piece's extent across the axis counts
};

constexpr Property kI11{"I11", &SectionProperties::I11, 1, true};
constexpr Property kI22{"I22", &SectionProperties::I22, 2, true};
constexpr Property kZ1{"Z1", &SectionProperties::Z1, 1, false};
constexpr Property kZ2{"Z2", &SectionProperties::Z2, 2, false};

// The sign is kept: a negative error means the fibers fall short of the exact value, which the
// test on I11 and I22 relies on.
double ErrorOf(const SectionProperties& fibers, const SectionProperties& exact, Property p) {
  return RelativeError(fibers.*p.member, exact.*p.member);
}

// "a", "a and b", "a, b and c"
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The pieces whose fibers leave their extent across the axis unsampled:
// "the web's fibers lie on one line". For Z only those the exact equal-area
// line passes through; for a second moment every one.
std::string Reason(const SectionCheck& check, Property p) {
  const int axis = p.axis;
  // The equal-area line matters only to Z; for a second moment the 0 is a filler that is not read.
  const double at = p.moment ? 0 : EqualAreaLineOf(check.shape, axis).at;
  std::vector<std::string> notes;
  for (const ShapePiece& piece : check.shape) {
    // A hole, a piece without a name for its fibers, or one whose fibers are spread across this
    // axis explains nothing here.
    if (piece.hole || piece.fibers.empty() || !piece.fibers_on_line[axis - 1]) continue;
    if (!p.moment && !LineCrosses(piece, axis, at)) continue;
    // Pieces may share one wording, which is then given once.
    if (std::find(notes.begin(), notes.end(), piece.fibers) == notes.end()) {
      notes.push_back(piece.fibers);
    }
  }
  return Listed(notes);
}

// Which case holds for one property whose error at the Print's counts is
// `error`; empty when nothing can be said.
std::string WillMoreFibersHelp(const SectionCheck& check, const CountsRaised& raised,
                               const std::optional<SectionProperties>& again, Property p,
                               double error, bool name_it) {
  std::string reason = Reason(check, p);
  // The area decimals are blamed only when the fibers' layout gives no reason.
  if (reason.empty() &&
      std::any_of(check.warnings.begin(), check.warnings.end(),
                  [](const CheckWarning& w) { return w.code == "area-precision"; })) {
    reason = "the areas are written with too few decimals (area-precision)";
  }
  // With no count to raise there is no second Print to compare, so the text is `none` plus the
  // reason, if there is one.
  if (raised.what.empty()) return raised.none + (reason.empty() ? std::string() : ": " + reason);
  // NaN stands for no second result: the Print was too large to repeat, could not be raised or did
  // not complete. The text then rests on the reason alone, and is empty without one.
  const double error_again = again ? ErrorOf(*again, *check.exact, p) : std::nan("");
  if (!std::isnan(error_again)) {
    const std::string gives = "raising " + raised.what + " gives " +
                              (name_it ? std::string(p.name) + " " : std::string()) +
                              MessagePercent(error_again);
    // Half is the dividing line, by size and not sign: +10.97 % falling to +0.61 % is below 5.485
    // % and counts as help, while -4.09 % staying at -4.09 % is above 2.045 % and gets the other
    // sentence.
    if (std::fabs(error_again) <= std::fabs(error) / 2) return gives;
    return "this error does not shrink with the counts (" + gives +
           "): " + (reason.empty() ? "the fibers' layout, not their number, sets it" : reason);
  }
  return reason.empty() ? std::string() : "this error does not shrink with the counts: " + reason;
}

// Field texts with some fields given other texts.
class TextsWith : public FieldTexts {
 public:
  // Only a reference to `base` is kept, so it must outlive this object; the given texts are owned.
  TextsWith(const FieldTexts& base, std::map<std::string, std::string> given)
      : base_(base), given_(std::move(given)) {}
  std::string Text(const FieldSpec& field) const override {
    const auto it = given_.find(std::string(field.name));
    return it != given_.end() ? it->second : base_.Text(field);
  }

 private:
  const FieldTexts& base_;
  std::map<std::string, std::string> given_;
};

std::optional<SectionProperties> ExactOf(const PageSpec& page, const FieldTexts& texts,
                                         const std::string& decimal_separator) {
  if (page.shape_check == nullptr) return std::nullopt;
  try {
    // Input that the page refuses ends as "no exact shape", the same answer as for a page without
    // a shape check, so callers need to test just one thing.
    return page.shape_check(PageInput(page, texts, decimal_separator)).exact;
  } catch (const PrintError&) {
  } catch (const InputRejected&) {
  }
  return std::nullopt;
}

}  // namespace

bool CountDividesShape(const PageSpec& page, const FieldTexts& texts,
                       const std::string& decimal_separator, std::string_view count) {
  const std::optional<SectionProperties> before = ExactOf(page, texts, decimal_separator);
  const FieldSpec* field = FindField(page, count);
  if (!before || field == nullptr) return false;
  std::string raised;
  try {
    // Widened to 64 bits before the multiplication, since 4 times a large 32-bit count would
    // overflow.
    raised =
        std::to_string(4 * std::int64_t{PageInput(page, texts, decimal_separator).Integer(count)});
  } catch (const PrintError&) {
    return false;
  }
  const std::optional<SectionProperties> after =
      ExactOf(page, TextsWith(texts, {{std::string(count), raised}}), decimal_separator);
  // Compared exactly, without a tolerance: a count that only divides the shape does not enter
  // these values, so both runs compute the same doubles. A count that adds bars changes the area,
  // for one, and fails here.
  return after && after->A == before->A && after->c1 == before->c1 && after->c2 == before->c2 &&
         after->I11 == before->I11 && after->I22 == before->I22 && after->I12 == before->I12;
}

void AddPlasticWarnings(SectionCheck& check, const CountsRaised& raised) {
  if (!check.fibers || !check.exact) return;
  // One rule: a property more than 2 % off on an axis no warning names yet.
  // I11 or I22 short gives too-few-fibers (one warning for both axes), which
  // then names its axes; Z1 or Z2 off either way on the others plastic-coarse.
  struct Coarse {
    Property property;
    double error;
  };
  // A copy, so that marking axes below leaves the check's own flags alone.
  bool named[2] = {check.axis_named[0], check.axis_named[1]};
  std::vector<Coarse> short_moments;
  for (const Property& p : {kI11, kI22}) {
    if (named[p.axis - 1]) continue;
    const double error = ErrorOf(*check.fibers, *check.exact, p);
    // Only a shortfall counts here: -4 % is taken, +4 % is not.
    if (error < -kPlasticCoarse) short_moments.push_back({p, error});
  }
  // An axis reported for its second moment is closed to the Z loop below; its Z error goes into
  // the same message instead.
  for (const Coarse& c : short_moments) named[c.property.axis - 1] = true;
  std::vector<Coarse> coarse;
  for (const Property& p : {kZ1, kZ2}) {
    if (named[p.axis - 1]) continue;
    const double error = ErrorOf(*check.fibers, *check.exact, p);
    if (std::fabs(error) > kPlasticCoarse) coarse.push_back({p, error});
  }
  // Collected before any warning is added below, so the sentence is not appended twice to a
  // message made here. Indices are kept because push_back may move the warnings.
  std::vector<std::size_t> few;  // the pages' own too-few-fibers
  for (std::size_t i = 0; i < check.warnings.size(); ++i) {
    if (check.warnings[i].code == "too-few-fibers") few.push_back(i);
  }
  // Leaving here spares the second Print when no warning would use it.
  if (coarse.empty() && few.empty() && short_moments.empty()) return;

  std::optional<SectionProperties> again;
  // One second Print serves every warning below. Where it is skipped or fails, `again` stays empty
  // and the messages do without its figures.
  if (raised.run && !raised.what.empty() && check.fiber_count <= kRerunFibers) {
    again = raised.run();
  }
  for (const std::size_t i : few) {
    // The property the few fibers miss most.
    std::optional<Property> worst;
    double worst_error = 0;
    for (const Property& p : {kI11, kI22, kZ1, kZ2}) {
      const double error = ErrorOf(*check.fibers, *check.exact, p);
      if (std::fabs(error) > std::fabs(worst_error)) {
        worst = p;
        worst_error = error;
      }
    }
    // Empty when no error is above zero in size, NaN included, since a comparison with NaN is
    // false.
    if (!worst) continue;
    const std::string sentence =
        WillMoreFibersHelp(check, raised, again, *worst, worst_error, /*name_it=*/true);
    if (!sentence.empty()) check.warnings[i].message += "; " + sentence;
  }
  if (!short_moments.empty()) {
    // Each short axis, with its Z where that is off too: the one fact
    // explains both.
    std::string message;
    const Coarse* worst = nullptr;
    std::vector<Coarse> listed;
    for (const Coarse& c : short_moments) {
      const Property z = c.property.axis == 1 ? kZ1 : kZ2;
      const double z_error = ErrorOf(*check.fibers, *check.exact, z);
      if (!message.empty()) message += ", and ";
      // " of the fibers" is written for the first axis only; a second one follows after ", and "
      // without it.
      message += std::string(c.property.name) + " (about axis " + std::to_string(c.property.axis) +
                 ")" + (message.empty() ? " of the fibers" : "") + " is " +
                 MessagePercent(c.error) + " from the exact " +
                 MessageNumber(*check.exact.*c.property.member);
      listed.push_back(c);
      // Z is judged by size, either way, unlike the second moment it accompanies.
      if (std::fabs(z_error) > kPlasticCoarse) {
        message += ", " + std::string(z.name) + " " + MessagePercent(z_error) + " from the exact " +
                   MessageNumber(*check.exact.*z.member);
        listed.push_back({z, z_error});
      }
    }
    // The pointer is taken only now that `listed` is complete, as a later push_back could leave it
    // dangling. On equal errors the first listed stays.
    for (const Coarse& c : listed) {
      if (worst == nullptr || std::fabs(c.error) > std::fabs(worst->error)) worst = &c;
    }
    const std::string sentence =
        WillMoreFibersHelp(check, raised, again, worst->property, worst->error, /*name_it=*/true);
    if (!sentence.empty()) message += "; " + sentence;
    check.warnings.push_back({"too-few-fibers", std::move(message)});
  }
  for (const Coarse& c : coarse) {
    std::string message = std::string(c.property.name) + " of the fibers is " +
                          MessagePercent(c.error) + " from the exact " +
                          MessageNumber(*check.exact.*c.property.member);
    // The message already opens with this property's name, so the sentence leaves it out.
    const std::string sentence =
        WillMoreFibersHelp(check, raised, again, c.property, c.error, /*name_it=*/false);
    if (!sentence.empty()) message += "; " + sentence;
    check.warnings.push_back({"plastic-coarse", std::move(message)});
  }
}

CountsRaised PageCountsRaised(const PageSpec& page, const FieldTexts& texts,
                              const std::string& decimal_separator) {
  CountsRaised raised;
  const PageInput in(page, texts, decimal_separator);
  std::map<std::string, std::string> given;
  std::vector<std::string> parts, whole_bars;
  bool fits = true;
  for (const FieldSpec& field : page.fields) {
    // "start" is an integer field but not a count, so raising it would divide nothing.
    if (field.kind != FieldKind::kInteger || field.name == "start") continue;
    std::int64_t count = 0;
    try {
      count = in.Integer(field.name);
    } catch (const PrintError&) {
      // An unreadable count leaves `count` at 0 and rules out the second Print through `fits`.
      fits = false;
    }
    const std::int64_t raised_count = 4 * count;
    // The raised count must still fit a 32-bit integer: 536870911 gives 2147483644 and passes,
    // 536870912 gives 2147483648 and does not.
    if (raised_count > std::numeric_limits<std::int32_t>::max() ||
        raised_count < std::numeric_limits<std::int32_t>::min()) {
      fits = false;
    } else if (!CountDividesShape(page, texts, decimal_separator, field.name)) {
      whole_bars.push_back(std::string(field.name));
      // Such a count keeps its own text in the second Print, so the section stays the same.
      continue;
    }
    given[std::string(field.name)] = std::to_string(raised_count);
    parts.push_back(std::string(field.name) + " to " + std::to_string(raised_count));
  }
  raised.what = Listed(parts);
  // Given only when no count at all can be raised; if some divide the shape, the others go
  // unmentioned.
  if (parts.empty() && !whole_bars.empty()) {
    raised.none =
        "raising " + Listed(whole_bars) + " would change the section, not divide it finer";
  }
  // Without `run` there is no second error, and the warnings fall back on the reason.
  if (!fits || parts.empty()) return raised;
  // The page and texts are held by reference and must outlive the returned object; the separator
  // and raised texts are copied or moved in, as they would be gone by the time of the call.
  raised.run = [&page, &texts, decimal_separator,
                given = std::move(given)]() -> std::optional<SectionProperties> {
    const TextsWith raised_texts(texts, given);
    DiscardingListingSink sink;
    CheckFigure figure(page.figure_width, page.figure_height, /*recording=*/false);
    FiberCheck fibers;
    PrintOptions options;
    options.decimal_separator = decimal_separator;
    options.observer = &fibers;
    const PrintResult result = RunPrint(page, raised_texts, sink, figure, options);
    // A Print that stopped early has only part of its fibers, whose properties would mislead.
    if (result.end != PrintEnd::kCompleted) return std::nullopt;
    return fibers.Properties();
  };
  return raised;
}

}  // namespace kestrova
