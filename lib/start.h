#pragma once
// The single-file pipeline and the program's outcome: read, lex, parse, elaborate, check,
// print; the one place where failures are stopped and reported.

#include <exception>
#include <string>

namespace sigcheck {

// A file that cannot be opened or read. Not a Failure: it passes the pipeline's catch.
class SysError : public std::exception {
 public:
  explicit SysError(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }
  // "PATH: REASON", the reason as the operating system words it.
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

// The whole file, byte for byte. Throws SysError.
std::string read_file(const std::string& path);

// Lexes, parses, elaborates and checks a signature text and returns the checked signature in
// the output notation. Failures pass unchanged.
std::string check_text(const std::string& text);

// The pipeline on a named file. On a Failure it writes "FAILED: " + message as one line and
// raises the Failure "exception printed"; other errors pass unchanged.
std::string process_single_file(const std::string& path);

// The program: runs the pipeline on a large-stack thread, writes the outcome and returns the
// exit status (0, or 2 after the report on standard error).
int run_main(int argc, char** argv);

// Writes text and a line feed to standard output and flushes it.
void put_line(const std::string& text);

}  // namespace sigcheck
