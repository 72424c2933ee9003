#pragma once
// Two outputs written to one file leave a file that is neither; an output
// written over the input destroys it. Paths are compared resolved (absolute,
// normalised, symbolic links followed where they exist), and, where both
// exist, as files (device and inode, or Windows's file index). A path to
// something that exists and is not a regular file (/dev/null, NUL, a directory)
// is left to the opening: several outputs may go to /dev/null.
//
//   {--json s.x, --csv s.x}         -> "--json and --csv name the same file 's.x'"
//   {--json s.x, --csv ./d/../s.x}  -> "--json and --csv name the same file 's.x'"
//   {--json a.json, --csv link}     -> the same, when link leads to a.json
//   {FILE p.txt, --svg p.txt}       -> "FILE and --svg name the same file 'p.txt'"
//   {--json a.json, --csv a.csv}    -> ""
//   {--ops /dev/null, --svg /dev/null} -> ""
// The path shown is the first one's as given.

#include <span>
#include <string>

namespace kestrova {

struct NamedPath {
  std::string name;  // "--json", "FILE"
  std::string path;  // UTF-8, as given
};

// The first two of `paths` that name one file, as a usage problem; "" when
// none do.
std::string SameFileProblem(std::span<const NamedPath> paths);

}  // namespace kestrova
