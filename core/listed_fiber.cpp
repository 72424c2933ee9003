#include "core/listed_fiber.h"

#include <charconv>

namespace kestrova {
namespace {

constexpr std::string_view kKeywordStart = "*rebar,element=beam,material=";
constexpr std::string_view kNameMark = ",name=rebar-";

std::string_view KeywordLine(std::string_view lines) {
  const std::size_t end = lines.find("\r\n");
  return end == std::string_view::npos ? std::string_view() : lines.substr(0, end);
}

std::optional<std::int32_t> NumberOf(std::string_view keyword) {
  const std::size_t mark = keyword.rfind(kNameMark);
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view digits = keyword.substr(mark + kNameMark.size());
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// from_chars, not strtod: the process locale must not decide what "." means.
double Value(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<std::int32_t> ListedFiberNumber(std::string_view lines) {
  return NumberOf(KeywordLine(lines));
}

std::optional<ListedFiber> ReadListedFiber(std::string_view lines) {
  const std::string_view keyword = KeywordLine(lines);
  if (!keyword.starts_with(kKeywordStart)) return std::nullopt;
  const std::optional<std::int32_t> number = NumberOf(keyword);
  if (!number) return std::nullopt;
  std::string_view data = lines.substr(keyword.size() + 2);
  if (!data.ends_with("\r\n")) return std::nullopt;
  data.remove_suffix(2);
  const std::size_t c3 = data.rfind(',');
  const std::size_t c2 = c3 == std::string_view::npos || c3 == 0 ? c3 : data.rfind(',', c3 - 1);
  const std::size_t c1 = c2 == std::string_view::npos || c2 == 0 ? c2 : data.rfind(',', c2 - 1);
  if (c1 == std::string_view::npos || c2 == std::string_view::npos ||
      c3 == std::string_view::npos || c1 == c2 || c2 == c3) {
    return std::nullopt;
  }
  ListedFiber fiber;
  fiber.number = *number;
  const std::size_t mark = keyword.rfind(kNameMark);
  fiber.name = std::string(keyword.substr(mark + std::string_view(",name=").size()));
  fiber.material = std::string(keyword.substr(kKeywordStart.size(), mark - kKeywordStart.size()));
  fiber.element = std::string(data.substr(0, c1));
  fiber.area_text = std::string(data.substr(c1 + 1, c2 - c1 - 1));
  fiber.coord1_text = std::string(data.substr(c2 + 1, c3 - c2 - 1));
  fiber.coord2_text = std::string(data.substr(c3 + 1));
  fiber.area = Value(fiber.area_text);
  fiber.coord1 = Value(fiber.coord1_text);
  fiber.coord2 = Value(fiber.coord2_text);
  return fiber;
}

}  // namespace kestrova
