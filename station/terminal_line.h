#pragma once
// The runs without a window speak through standard output and error: the
// program's Windows-1252 text becomes UTF-8 there, one line at a time, and
// each line is flushed at once so that a journal or a pipe sees it when it
// happens, not when a buffer fills.

#include <cstdio>
#include <string>

namespace cirrolink {

void printLine(std::FILE* stream, const std::string& cp1252Text);

}  // namespace cirrolink
