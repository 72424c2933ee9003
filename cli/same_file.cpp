#include "cli/same_file.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "cli/file_open.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// The names are UTF-8 on every system; a narrow path on Windows would take
// them for the ANSI code page.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

struct Resolved {
  fs::path given;
  fs::path resolved;
  bool exists = false;
};

// nullopt: something other than a regular file, left to the opening.
std::optional<Resolved> Resolve(const std::string& utf8) {
  const FileKind kind = KindOfFile(utf8);
  if (kind == FileKind::kOther) return std::nullopt;
  Resolved r;
  r.given = PathOf(utf8);
  r.exists = kind == FileKind::kRegular;
  std::error_code error;
  // Absolute first: weakly_canonical leaves a relative name none of whose
  // leading parts exists as it is ("s.x"), while "./s.x" comes out absolute.
  r.resolved = fs::absolute(r.given, error);
  if (error) r.resolved = r.given;
  const fs::path canonical = fs::weakly_canonical(r.resolved, error);
  if (!error) r.resolved = canonical;
  r.resolved = r.resolved.lexically_normal();
  return r;
}

bool Same(const Resolved& a, const Resolved& b) {
  if (a.resolved == b.resolved) return true;
  std::error_code error;
  return a.exists && b.exists && fs::equivalent(a.given, b.given, error) && !error;
}

}  // namespace

std::string SameFileProblem(std::span<const NamedPath> paths) {
  std::vector<std::optional<Resolved>> resolved;
  for (const NamedPath& path : paths) resolved.push_back(Resolve(path.path));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    for (std::size_t j = i + 1; j < paths.size(); ++j) {
      if (resolved[i] && resolved[j] && Same(*resolved[i], *resolved[j])) {
        return paths[i].name + " and " + paths[j].name + " name the same file '" + paths[i].path +
               "'";
      }
    }
  }
  return {};
}

}  // namespace kestrova
