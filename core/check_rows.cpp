#include "core/check_rows.h"

#include <cmath>

namespace kestrova {

double AngleDifference(double fibers_degrees, double exact_degrees) {
  double d = std::fmod(fibers_degrees - exact_degrees, 180.0);
  if (d > 90) d -= 180;
  if (d <= -90) d += 180;
  return d + 0.0;  // no -0
}

std::vector<CheckRow> CheckRows(const SectionCheck& check) {
  std::vector<CheckRow> rows;
  if (!check.fibers) return rows;
  const double nan = std::nan("");
  const SectionProperties& f = *check.fibers;
  const SectionProperties e =
      check.exact ? *check.exact : SectionProperties{nan, nan, nan, nan, nan, nan, nan, nan};
  const PrincipalMoments pf = PrincipalOf(f);
  const PrincipalMoments pe = check.exact ? PrincipalOf(e) : PrincipalMoments{nan, nan, nan};
  const double values[kCheckRowCount][2] = {
      {f.A, e.A},     {f.c1, e.c1},   {f.c2, e.c2},
      {f.I11, e.I11}, {f.I22, e.I22}, {f.I12, e.I12},
      {pf.I1, pe.I1}, {pf.I2, pe.I2}, {pf.alpha_degrees, pe.alpha_degrees},
      {f.Z1, e.Z1},   {f.Z2, e.Z2}};
  rows.reserve(kCheckRowCount);
  for (int i = 0; i < kCheckRowCount; ++i) {
    const double fibers = values[i][0], exact = values[i][1];
    const CheckRowName& name = kCheckRowNames[i];
    rows.push_back({name, fibers, exact,
                    name.error == CheckError::kDegrees ? AngleDifference(fibers, exact)
                                                       : RelativeError(fibers, exact)});
  }
  return rows;
}

}  // namespace kestrova
