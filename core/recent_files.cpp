/*
 * Puts a path first in the list, erasing its earlier entries before cutting the list to size.
 */
#include "core/recent_files.h"

#include <algorithm>

namespace kestrova {

std::vector<std::string> WithRecentFile(std::vector<std::string> recent, const std::string& path) {
  std::erase(recent, path);
  recent.insert(recent.begin(), path);
  if (recent.size() > kRecentFiles) recent.resize(kRecentFiles);
  return recent;
}

}  // namespace kestrova
