#pragma once
// What both fuzz targets run on one input: the in-process pipeline, as the driver runs it.

#include <string>

namespace sigcheck::fuzz {

// Lexes, parses, elaborates, checks and prints `text` on a thread of its own with a fixed
// stack, in a fresh run (check_text installs one), so that every input behaves as the first of
// a process and leaves nothing behind: no text, node or counter of one input reaches the next.
// Failures and the resource error are the pipeline's ordinary outcomes and are swallowed;
// anything else escapes and aborts, which the fuzzer reports.
void check_one(const std::string& text);

}  // namespace sigcheck::fuzz
