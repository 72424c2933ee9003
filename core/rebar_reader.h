#pragma once
// Reads the beam rebar of an input file: every data line of a *REBAR with
// ELEMENT=BEAM, as the solver reads it, told to an observer as it is read.
// The file is streamed, so a file of any size takes the same memory.
//
//   ReadInput read = ReadRebar("model.inp", opener, observer);
//   read.fibers, read.errors ("model.inp:12: *REBAR needs NAME="), read.other_rebar
//
// The syntax:
//   - a line starting with "**" is a comment, anywhere;
//   - a line starting with "*" is a keyword line (see core/keyword_line.h);
//     one ending in "," goes on in the next line;
//   - "*INCLUDE, INPUT=name" reads that file where it stands (core/input_lines.h);
//     its lines may be the data lines of the keyword before it;
//   - "*PART, NAME=x" ... "*END PART" is the part a rebar is defined in;
//   - "*REBAR" needs ELEMENT=, and with ELEMENT=BEAM (any case) MATERIAL= and
//     NAME=; other ELEMENT values are counted and their data lines passed
//     over. Its parameter names may be shortened while they stay one of
//     ELEMENT, MATERIAL, NAME, GEOMETRY, ORIENTATION, SINGLE (MAT= is
//     MATERIAL=); the last three are taken and have no say for beams;
//   - each data line after it holds four items: the element number or element
//     set's name, the area, coordinate 1 and coordinate 2
//     (core/input_number.h); blanks around an item are passed over, and so
//     are empty items at the line's end;
//   - blank lines, other keywords and their data lines are passed over.
// A line that cannot be read is refused with its file and line; it ends the
// rebar it belongs to (its later data lines are passed over), and the rest
// of the file is read on:
//   "*REBAR needs NAME="                      "*REBAR has no parameter 'NAMES'"
//   "*REBAR data line needs 4 items (element, area, coordinate 1, coordinate 2), not 3"
//   "area 'x' is not a number"                "coordinate 1 '1e400' is out of the double range"
//   "a data line longer than 65536 bytes"
//   "*INCLUDE cycle: model.inp -> bars.inp -> model.inp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/input_lines.h"
#include "core/input_source.h"
#include "core/read_fiber.h"

namespace kestrova {

// The refused lines kept; the rest are counted.
inline constexpr std::size_t kInputErrorsKept = 1000;

struct ReadInput {
  // False when the file itself could not be opened; `why` says why.
  bool opened = true;
  std::string why;
  std::int64_t fibers = 0;
  std::int64_t other_rebar = 0;    // *REBAR keywords of other ELEMENT= values
  std::int64_t lines = 0;          // lines read, of every file
  std::vector<InputError> errors;  // the first kInputErrorsKept refused lines
  std::int64_t error_count = 0;    // all refused lines
  bool cancelled = false;          // the progress hook stopped the reading
};

struct ReadOptions {
  // Called after every `progress_every` fibers with the count read so far;
  // false stops the reading.
  std::int64_t progress_every = 0;
  std::function<bool(std::int64_t fibers)> progress;
};

ReadInput ReadRebar(const std::string& path, InputOpener& opener, ReadFiberObserver& observer,
                    const ReadOptions& options = {});

}  // namespace kestrova
