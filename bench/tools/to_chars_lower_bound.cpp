// The fastest plausible writer of a page's listing: the same bytes as
// `kestrova-cli PAGE [COUNT=N ...]` with every other field at its initial text,
// from plain double arithmetic and std::to_chars into one large buffer. It does
// no field reading, no checked arithmetic and no figure, so its time is a lower
// bound for the command line's, and scripts/bench reports the ratio.
//
//   to_chars_lower_bound pipe n=1000000 > pipe.txt
//   cmp pipe.txt <(kestrova-cli pipe n=1000000)
//
// Only the count fields may be given. The area text takes the short path that
// holds for areas from 0.0001 to below 10^9 (the six-decimal text without its
// trailing zeros); any other area is refused rather than written wrongly.

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <string_view>

namespace {

constexpr double kPi = std::numbers::pi;

// Collects the output in one buffer. Each piece writer calls Reserve first and then writes at pos_
// with no further bounds check, so one piece must never exceed the 512 bytes that Reserve leaves
// free.
class Writer {
 public:
  Writer() { Reserve(); }
  ~Writer() { Flush(); }

  void Put(std::string_view text) {
    Reserve();
    std::memcpy(pos_, text.data(), text.size());
    pos_ += text.size();
  }

  // "%.3d" for the fiber numbers.
  void Number(std::int32_t number) {
    Reserve();
    // Widened before the sign is dropped, because -2147483648 has no positive counterpart in 32
    // bits.
    std::int64_t wide = number;
    if (wide < 0) {
      *pos_++ = '-';
      wide = -wide;
    }
    // Pads to three digits after any sign: 7 becomes 007, 42 becomes 042, -5 becomes -005, and
    // 1234 stays as it is.
    if (wide < 10) {
      *pos_++ = '0';
      *pos_++ = '0';
    } else if (wide < 100) {
      *pos_++ = '0';
    }
    pos_ = std::to_chars(pos_, end_, wide).ptr;
  }

  // "%.6f", except that a value rounding to zero is written without a sign.
  void SixDecimals(double value) {
    Reserve();
    char* begin = pos_;
    pos_ = std::to_chars(pos_, end_, value, std::chars_format::fixed, 6).ptr;
    // The range test is a cheap filter; the nine characters decide. -4e-7 is written as -0.000000
    // and loses its sign, while -6e-7 rounds to -0.000001 and keeps it.
    if (value < 0 && value > -1e-6 && pos_ - begin == 9 &&
        std::memcmp(begin, "-0.000000", 9) == 0) {
      // The source and target overlap by seven characters, which memmove allows and memcpy does
      // not.
      std::memmove(begin, begin + 1, 8);
      --pos_;
    }
  }

  // One write may take fewer bytes than offered, so the loop goes on from where it stopped. An
  // error or a zero count ends the process with status 74, so a cut listing is not mistaken for a
  // full one.
  void Flush() {
    const char* p = buffer_;
    while (p < pos_) {
      const ssize_t written = ::write(1, p, static_cast<std::size_t>(pos_ - p));
      if (written <= 0) std::exit(74);
      p += written;
    }
    pos_ = buffer_;
  }

 private:
  // Room for the longest piece one call writes.
  void Reserve() {
    // The longest number is a double with 309 integer digits: with sign, point and six decimals it
    // takes 317 characters, which fits in 512.
    if (end_ - pos_ < 512) Flush();
  }

  static constexpr std::size_t kSize = 1 << 20;
  char buffer_[kSize];
  char* pos_ = buffer_;
  char* end_ = buffer_ + kSize;
};

// The area as the listing writes it, for areas from 0.0001 to below 10^9.
std::string AreaText(double area) {
  // Writes six decimals, then drops trailing zeros and a bare point: 200.000000 becomes 200 and
  // 2.500000 becomes 2.5. The point stops the loop, so the zeros of 200 itself stay.
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, area, std::chars_format::fixed, 6).ptr;
  // The limits are tested on the rounded text read back, not on the area itself: 0.00009996 is
  // written as 0.000100 and passes, while 0.00005 is refused.
  const double magnitude = std::fabs(std::strtod(std::string(buf, end).c_str(), nullptr));
  if (magnitude != 0 && (magnitude < 0.0001 || magnitude >= 1e9)) {
    std::fprintf(stderr, "to_chars_lower_bound: area %.17g is outside the short path\n", area);
    std::exit(1);
  }
  // Returned here so that a tiny negative area gives 0 and not -0.
  if (magnitude == 0) return "0";
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return std::string(buf, end);
}

// Holds what one fiber's text needs besides its coordinates. area_text must be set before the
// first Fiber call; it carries its commas on both sides and is reused until a page changes it, so
// the area is not formatted again for each fiber.
struct Listing {
  Writer out;
  std::int32_t start = 1;
  std::int64_t written = 0;
  std::string area_text;

  void Header() { out.Put("*Transverse Shear\r\n1e+10,1e+10\r\n"); }
  void Area(double area) { area_text = "," + AreaText(area) + ","; }
  // The numbers run on in 32-bit two's complement.
  void Fiber(std::int64_t offset, double c1, double c2) {
    out.Put("*rebar,element=beam,material=iSteel01,name=rebar-");
    // Unsigned addition wraps where signed addition would be undefined. A box has 2 * (n1 + n2)
    // fibers, which can run past the 32-bit range: start 1 with offset 2147483647 gives
    // -2147483648.
    out.Number(static_cast<std::int32_t>(static_cast<std::uint32_t>(start) +
                                         static_cast<std::uint32_t>(offset)));
    out.Put("\r\n_PickedSet2");
    out.Put(area_text);
    out.SixDecimals(c1);
    out.Put(",");
    out.SixDecimals(c2);
    out.Put("\r\n");
    ++written;
  }
};

// Fibers sit on the middle of the wall, at radius (200 - 10) / 2 = 95, each in the centre of its
// arc. With n = 20 the step is 18 degrees, so the first lies at 9 degrees with c1 about 93.83, and
// each area is 1900 * pi / 20 = 298.451302.
void Pipe(Listing& l, std::int32_t n) {
  const double D = 200, t = 10, c1 = 0, c2 = 0;
  const double r = (D - t) / 2;
  const double delta = 2 * kPi / n;
  l.Area(((D * t - t * t) * kPi) / n);
  l.Header();
  for (std::int64_t i = 0; i < n; ++i) {
    // The order of the operations is part of the result: regrouping them can change the last bits,
    // and with them a printed digit.
    const double theta = i * delta + delta / 2;
    l.Fiber(i, r * std::cos(theta) + c1, r * std::sin(theta) + c2);
  }
}

// Goes round the wall in four runs under one running number: top from left to right, right side
// downwards, bottom from right to left, left side upwards. The corners belong to the top and
// bottom, so the sides have only bi = 180 to share. With 10 fibers each, the top starts at (-90,
// 95) with area 200 and the right side at (95, 81) with area 180.
void Box(Listing& l, std::int32_t n1, std::int32_t n2) {
  const double a = 200, b = 200, t = 10, c1 = 0, c2 = 0;
  const double bi = b - 2 * t;
  const std::string a1 = AreaText(a * t / n1), a2 = AreaText(bi * t / n2);
  l.Header();
  std::int64_t k = 0;
  l.area_text = "," + a1 + ",";
  for (std::int64_t i = 0; i < n1; ++i) {
    l.Fiber(k++, ((a - a / n1) / (-2) + c1) + i * a / n1, (b - t) / 2 + c2);
  }
  l.area_text = "," + a2 + ",";
  for (std::int64_t i = 0; i < n2; ++i) {
    l.Fiber(k++, (a - t) / 2 + c1, ((bi - bi / n2) / 2 + c2) - i * bi / n2);
  }
  l.area_text = "," + a1 + ",";
  for (std::int64_t i = 0; i < n1; ++i) {
    l.Fiber(k++, ((a - a / n1) / 2 + c1) - i * a / n1, (b - t) / (-2) + c2);
  }
  l.area_text = "," + a2 + ",";
  for (std::int64_t i = 0; i < n2; ++i) {
    l.Fiber(k++, (a - t) / (-2) + c1, ((bi - bi / n2) / (-2) + c2) + i * bi / n2);
  }
}

// Top flange, bottom flange, then web from the bottom up. h is the web's height between the
// flanges, so the flange middles lie at (300 + 10) / 2 = 155 and -155. With 10 fibers the first in
// each part is at (0 + 0.05 - 0.5) * 300 = -135 along it.
void ISection(Listing& l, std::int32_t n1, std::int32_t n2, std::int32_t n3) {
  const double b1 = 300, t1 = 10, b2 = 300, t2 = 10, h = 300, t3 = 10, c1 = 0, c2 = 0;
  const std::string a1 = AreaText(b1 * t1 / n1), a2 = AreaText(b2 * t2 / n2),
                    a3 = AreaText(h * t3 / n3);
  l.Header();
  std::int64_t k = 0;
  l.area_text = "," + a1 + ",";
  for (std::int64_t i = 0; i < n1; ++i) {
    l.Fiber(k++, ((double(i) / n1 + 0.5 / n1) - 0.5) * b1 + c1, (h + t1) / 2 + c2);
  }
  l.area_text = "," + a2 + ",";
  for (std::int64_t i = 0; i < n2; ++i) {
    l.Fiber(k++, ((double(i) / n2 + 0.5 / n2) - 0.5) * b2 + c1, (h + t2) / (-2) + c2);
  }
  l.area_text = "," + a3 + ",";
  for (std::int64_t i = 0; i < n3; ++i) {
    l.Fiber(k++, c1, ((double(i) / n3 + 0.5 / n3) - 0.5) * h + c2);
  }
}

void Plate(Listing& l, std::int32_t n) {
  const double a = 200, t = 10, c1 = 0, c2 = 0, theta = 0;
  const double theta_r = (kPi * theta) / 180;
  l.Area((a * t) / n);
  l.Header();
  const double cos_t = std::cos(theta_r), sin_t = std::sin(theta_r);
  for (std::int64_t i = 0; i < n; ++i) {
    // The centre of strip i, measured from the plate's middle: with n = 10 the values run from -90
    // to 90 in steps of 20.
    const double s = ((double(i) / n + 0.5 / n) - 0.5) * a;
    l.Fiber(i, cos_t * s + c1, sin_t * s + c2);
  }
}

// Unlike the pipe, the first fiber lies at angle 0, at (100, 0), with no half step, and A is the
// area of each fiber and is not divided by n.
void Circle(Listing& l, std::int32_t n) {
  const double D = 200, A = 314.2, c1 = 0, c2 = 0;
  const double R = D / 2;
  const double delta = 2 * kPi / n;
  l.Area(A);
  l.Header();
  for (std::int64_t i = 0; i < n; ++i) {
    l.Fiber(i, std::cos(i * delta) * R + c1, std::sin(i * delta) * R + c2);
  }
}

void Row(Listing& l, std::int32_t n) {
  const double d = 20, A = 314.2, c1 = 0, c2 = 0, theta = 0;
  const double theta_r = (kPi * theta) / 180;
  // The length between the first and last point, which centres the row: n = 10 gives 180, so s
  // runs from -90 to 90. A single point gives 0 and lies at the centre.
  const double L = (n - 1.0) * d;
  l.Area(A);
  l.Header();
  const double cos_t = std::cos(theta_r), sin_t = std::sin(theta_r);
  for (std::int64_t i = 0; i < n; ++i) {
    const double s = i * d + L / (-2);
    l.Fiber(i, cos_t * s + c1, sin_t * s + c2);
  }
}

void Point(Listing& l) {
  l.Header();
  l.Area(20);
  l.Fiber(0, 0, 0);
}

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: to_chars_lower_bound PAGE [COUNT=N ...]\n"
               "  pipe [n=N]  box [n1=N n2=N]  i-section [n1=N n2=N n3=N]  plate [n=N]\n"
               "  circle [n=N]  row [n=N]  point\n"
               "Counts must be 1 or more; every other field keeps its initial text.\n");
  std::exit(64);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Usage();
  const std::string page = argv[1];
  // Holds the initial counts and doubles as the list of names the page accepts. It stays empty for
  // point, so every count given there is refused.
  std::map<std::string, std::int32_t> counts;
  if (page == "pipe" || page == "circle")
    counts = {{"n", 20}};
  else if (page == "plate" || page == "row")
    counts = {{"n", 10}};
  else if (page == "box")
    counts = {{"n1", 10}, {"n2", 10}};
  else if (page == "i-section")
    counts = {{"n1", 10}, {"n2", 10}, {"n3", 10}};
  else if (page != "point")
    Usage();

  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::size_t eq = arg.find('=');
    if (eq == std::string_view::npos) Usage();
    const std::string name(arg.substr(0, eq));
    const std::string_view text = arg.substr(eq + 1);
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: 10x stops short of the end, an empty text or one beyond
    // 32 bits sets ec, and 0 is below 1. A name given twice keeps its last value.
    if (!counts.contains(name) || result.ec != std::errc() ||
        result.ptr != text.data() + text.size() || value < 1) {
      Usage();
    }
    counts[name] = value;
  }

  static Listing listing;  // static: the buffer is large
  if (page == "pipe")
    Pipe(listing, counts["n"]);
  else if (page == "box")
    Box(listing, counts["n1"], counts["n2"]);
  else if (page == "i-section")
    ISection(listing, counts["n1"], counts["n2"], counts["n3"]);
  else if (page == "plate")
    Plate(listing, counts["n"]);
  else if (page == "circle")
    Circle(listing, counts["n"]);
  else if (page == "row")
    Row(listing, counts["n"]);
  else
    Point(listing);
  // Sends the last partly filled buffer, and leaves nothing for the destructor to write.
  listing.out.Flush();
  return 0;
}
