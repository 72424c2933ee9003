#pragma once
// Every file the command line reads or writes is opened here, by its name in
// UTF-8, in binary. On Windows the C library's narrow names are in the ANSI
// code page, so the name goes through its wide form there: "组合截面.txt"
// opens on both systems.
//
//   OpenForWriting("out.json")  -> as fopen(path, "wb")
//   OpenForReading("parts.txt") -> as fopen(path, "rb")
//   OpenForReading("somedir")   -> nullptr, errno EISDIR ("Is a directory")
//                                  on Linux and Windows alike
//   OpenForReading("none.txt")  -> nullptr, errno ENOENT
// A failure returns nullptr with errno set, for strerror.
//
//   KindOfFile("out.json") -> kRegular, or kMissing before it is made
//   KindOfFile("/dev/null"), KindOfFile("NUL") on Windows, a directory -> kOther

#include <cstdio>
#include <string>

namespace kestrova {

std::FILE* OpenForWriting(const std::string& path);
std::FILE* OpenForReading(const std::string& path);

enum class FileKind { kMissing, kRegular, kOther };
FileKind KindOfFile(const std::string& path);

// The whole of a file opened for reading; closes it. False, with errno set,
// when a read failed.
bool ReadWholeFile(std::FILE* file, std::string& text);

}  // namespace kestrova
