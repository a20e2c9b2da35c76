#pragma once
// What both fuzz targets run on one input: the in-process pipeline, as the driver runs it.

#include <string>

namespace sigcheck::fuzz {

// Lexes, parses, elaborates, checks and prints `text` on a thread of its own with a fixed
// stack, after putting the run-wide state (fresh-name counter with the reserved names of the
// previous input, last printed context) back to its start-up value, so that every input
// behaves as the first of a run. Failures and the resource error are the pipeline's ordinary
// outcomes and are swallowed; anything else escapes and aborts, which the fuzzer reports.
void check_one(const std::string& text);

}  // namespace sigcheck::fuzz
