// SPDX-License-Identifier: GPL-2.0-only
// Writes the manual page and the bash completion from the program's own
// tables, so that neither can drift from what the program accepts.
#pragma once

#include <iosfwd>
#include <string>

// The manual page: the template's lines, with each line that is a single
// @NAME@ word replaced by the generated list, and @VERSION@ and @DATE@
// replaced where they stand. False (with a message on standard error) for an
// unknown marker.
bool write_man_page(std::istream &page_template, std::ostream &out, const std::string &date);

// The bash completion script: option names, box names, and file or
// directory names where a box or option takes one.
void write_completion(std::ostream &out);
