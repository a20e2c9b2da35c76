#pragma once
// The checker's one failure type, and the helper every layer uses to append its context line.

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
