#pragma once
// The checker's one failure type, the helper every layer uses to append its context line, and
// the error type of input and output.

#include <exception>
#include <string>
#include <utility>

namespace sigcheck {

// A checking, parsing or elaboration failure. The message reads from the innermost cause
// outward: layers that walk into nested structures catch it, append a line and rethrow.
class Failure : public std::exception {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const noexcept { return message_; }
  void append(const std::string& line) { message_ += line; }

 private:
  std::string message_;
};

// A file that cannot be opened or read, or standard output that cannot be written. Not a Failure:
// it passes the pipeline's catch.
class SysError : public std::exception {
 public:
  explicit SysError(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }
  // "PATH: REASON", the reason as the operating system words it.
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

[[noreturn]] inline void fail(std::string message) { throw Failure(std::move(message)); }

// Runs body(); if it raises a Failure, appends line() to the message and rethrows. The line is
// built only on the failure path. Errors of other types pass unchanged.
template <class Line, class Body>
decltype(auto) with_context(Line&& line, Body&& body) {
  try {
    return body();
  } catch (Failure& f) {
    f.append(line());
    throw;
  }
}

}  // namespace sigcheck
