#pragma once
// Opens a file named in UTF-8 for writing, in binary, as fopen(path, "wb")
// does. On Windows the C library's narrow names are in the ANSI code page, so
// the name goes through its wide form there.

#include <cstdio>
#include <string>

namespace kestrova {

std::FILE* OpenForWriting(const std::string& path);

}  // namespace kestrova
