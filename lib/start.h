#pragma once
// The single-file pipeline and the program's outcome: read, lex, parse, elaborate, check,
// print; the one place where failures are stopped and reported.

#include <string>

#include "failure.h"

namespace sigcheck {

// The whole file, byte for byte. Throws SysError.
std::string read_file(const std::string& path);

// Lexes, parses, elaborates and checks a signature text and returns the checked signature in
// the output notation. Failures pass unchanged. Each call is a fresh run (run.h): it starts
// from the start-up state, whatever was checked before, and keeps nothing when it returns.
// With `ends_with_process`, the process ends soon after: the run's memory is left to its exit.
std::string check_text(const std::string& text, bool ends_with_process = false);

// The pipeline on a named file, in a run whose memory is left to the process's exit (the
// program's one run). On a Failure it writes "FAILED: " + message as one line and
// raises the Failure "exception printed"; other errors pass unchanged.
std::string process_single_file(const std::string& path);

// The program: runs the pipeline on a large-stack thread, writes the outcome and returns the
// exit status (0, or 2 after the report on standard error).
int run_main(int argc, char** argv);

}  // namespace sigcheck
