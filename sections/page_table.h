#pragma once
// The seven pages in tab order, each naming its generator. This is the one
// place a page is listed: the window builds a tab per row and the command line
// takes each row's cli_name, so a new page is a generator and a row here.
//
//   Pages().size() == 7; Pages()[0].cli_name == "pipe"
//   FindPage("i-section")->caption == "工字型 工- Section"; FindPage("tube") == nullptr

#include <span>
#include <string_view>

#include "core/page_spec.h"

namespace kestrova {

std::span<const PageSpec> Pages();
// nullptr when no page has that command-line name.
const PageSpec* FindPage(std::string_view cli_name);

}  // namespace kestrova
