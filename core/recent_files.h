#pragma once
// The files a user opened last, most recent first, as the window's File menu
// offers them again: a file opened again moves to the front, and the list
// keeps kRecentFiles.
//
//   WithRecentFile({"b.inp", "a.inp"}, "a.inp") -> {"a.inp", "b.inp"}
//   WithRecentFile({"a.inp"}, "c.inp")          -> {"c.inp", "a.inp"}
//   WithRecentFile(8 files, "new.inp")          -> "new.inp" and the first 7

#include <cstddef>
#include <string>
#include <vector>

namespace kestrova {

inline constexpr std::size_t kRecentFiles = 8;

std::vector<std::string> WithRecentFile(std::vector<std::string> recent, const std::string& path);

}  // namespace kestrova
