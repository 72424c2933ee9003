/*
 * Checks one section's fibers as they arrive and gathers what the warnings will say. Each Add
 * feeds the fiber to the area sums and the plastic points, then tests its name, area, point,
 * numbering and element and material names, keeping the message of the first offender of each
 * kind. The point test lags behind: Add parks the point in pending_, and the next Add or
 * Warnings() looks it up. Because Warnings() is const, the state that lookup touches is mutable.
 */
#include "core/read_section_check.h"

#include "core/fiber_check.h"
#include "core/message_token.h"

namespace kestrova {
namespace {

std::string Where(const ReadFiber& fiber) {
  return MessagePath(fiber.file) + ":" + std::to_string(fiber.line);
}

std::string Counted(std::int64_t count) {
  return count == 1 ? "1 fiber" : std::to_string(count) + " fibers";
}

}  // namespace

ReadSectionCheck::Findings& ReadSectionCheck::Noted() const {
  if (!found_) found_ = std::make_unique<Findings>();
  return *found_;
}

void ReadSectionCheck::Note(Found& found, const std::string& message) {
  if (found.count++ == 0) found.first = message;
}

// The two tests latch separately: a name that fails both fills both texts, and a later name can
// still supply whichever is not yet found.
void ReadSectionCheck::CheckName(std::string_view name, const char* what, const ReadFiber& fiber) {
  if (!comma_found_) {
    if (std::string message = NameCommaMessage(name, what); !message.empty()) {
      Noted().comma = message + " (" + Where(fiber) + ")";
      comma_found_ = true;
    }
  }
  if (!not_ascii_found_) {
    if (std::string message = NameNotAsciiMessage(name, what); !message.empty()) {
      Noted().not_ascii = message + " (" + Where(fiber) + ")";
      not_ascii_found_ = true;
    }
  }
}

void ReadSectionCheck::HoldPendingPoint() const {
  if (!pending_.waiting) return;
  // Cleared before the lookup so that a second call to Warnings() does not insert the same point
  // again and report it as coincident with itself.
  pending_.waiting = false;
  if (points_.Insert(pending_.fingerprint)) return;
  Found& coincident = Noted().coincident;
  if (coincident.count++ > 0) return;
  // + 0.0: the point of "-0" is shown as 0.
  coincident.first = MessageToken(pending_.name) + " at " + MessagePath(pending_.file) + ":" +
                     std::to_string(pending_.line) + " lies at (" +
                     MessageNumber(pending_.x1 + 0.0) + ", " + MessageNumber(pending_.x2 + 0.0) +
                     "), as an earlier fiber does";
}

void ReadSectionCheck::Add(const ReadFiber& fiber) {
  sums_.Add(fiber.area, fiber.coord1, fiber.coord2);
  plastic_.Add(fiber.area, fiber.coord1, fiber.coord2);
  // Messages are made only for the fibers they are about.
  const auto name = [&] { return MessageToken(fiber.name); };

  const std::optional<RebarNameNumber> split = SplitRebarName(fiber.name);
  if (!names_.Insert(fiber.name, split)) {
    Note(Noted().duplicate, name() + " comes again at " + Where(fiber) +
                                "; the solver refuses a name twice in one element set");
  }
  // Written as a negation so that a NaN area is caught as well.
  if (!(fiber.area > 0)) {
    Note(Noted().not_positive, name() + " at " + Where(fiber) + " has area \"" +
                                   MessageToken(fiber.area_text) + "\", zero or negative");
  }
  // The earlier fiber's point has to go into the table before pending_ is overwritten below, or it
  // would never be compared.
  HoldPendingPoint();
  pending_.waiting = true;
  pending_.fingerprint = points_.Prepare(fiber.coord1, fiber.coord2);
  pending_.x1 = fiber.coord1;
  pending_.x2 = fiber.coord2;
  pending_.name = fiber.name;
  if (pending_.file != fiber.file) pending_.file = fiber.file;
  pending_.line = fiber.line;

  if (split) {
    // Only neighbours with the same prefix are compared, so a new prefix starts a fresh sequence.
    // After rebar-010, rebar-012 is noted because 12 is not 11; a repeated rebar-005 is noted here
    // too, besides being a duplicate.
    if (numbered_ && split->prefix == last_prefix_ && split->number != last_number_ + 1) {
      Note(Noted().gap,
           MessageToken(last_name_) + " is followed by " + name() + " at " + Where(fiber));
    }
    numbered_ = true;
    if (split->prefix != last_prefix_) last_prefix_ = split->prefix;
    last_number_ = split->number;
    last_name_ = fiber.name;
  } else {
    // A name without a number breaks the sequence: the next numbered name has nothing to be
    // compared with.
    numbered_ = false;
  }

  // Names are judged each as it first comes: sections repeat their element
  // and material on every fiber.
  if (comma_found_ && not_ascii_found_) {
    // Both found: nothing more to learn.
  } else {
    CheckName(fiber.name, "rebar name", fiber);
    // last_element_ starts empty, so without the test for the first fiber an empty element name
    // there would look already judged and go unreported.
    if (fibers_ == 0 || fiber.element != last_element_) {
      last_element_ = fiber.element;
      CheckName(fiber.element, "element name", fiber);
    }
    if (fibers_ == 0 || fiber.material != last_material_) {
      last_material_ = fiber.material;
      CheckName(fiber.material, "material name", fiber);
    }
  }
  ++fibers_;
}

SectionProperties ReadSectionCheck::Properties() const {
  SectionProperties p = sums_.Properties();
  plastic_.SetModuli(p);
  return p;
}

std::vector<CheckWarning> ReadSectionCheck::Warnings() const {
  // Comes before the test of found_, since the last fiber's point may be the section's first
  // finding and create it.
  HoldPendingPoint();
  std::vector<CheckWarning> warnings;
  if (!found_) return warnings;
  const std::pair<const char*, const Found*> found[] = {
      {"duplicate-name", &found_->duplicate},
      {"area-not-positive", &found_->not_positive},
      {"coincident-fibers", &found_->coincident},
      {"numbers-gap", &found_->gap}};
  for (const auto& [code, f] : found) {
    if (f->count > 0) warnings.push_back({code, f->first + " (" + Counted(f->count) + ")"});
  }
  if (comma_found_) warnings.push_back({"name-comma", found_->comma});
  if (not_ascii_found_) warnings.push_back({"name-not-ascii", found_->not_ascii});
  return warnings;
}

}  // namespace kestrova
