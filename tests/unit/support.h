#pragma once
// Helpers shared by the unit tests.

#include <functional>
#include <string>

#include "failure.h"

namespace sigcheck {

// The message of the Failure that f raises, or "(no failure)" when it returns normally.
inline std::string failure_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& e) {
    return e.message();
  }
  return "(no failure)";
}

}  // namespace sigcheck
