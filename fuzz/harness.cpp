#include "harness.h"

#include <cstddef>

#include "failure.h"
#include "stack.h"
#include "start.h"

namespace sigcheck::fuzz {

namespace {
// 64 MiB: deep enough for every nesting an input of the fuzzer's length can hold, small enough
// that a runaway unfolding reaches the stack guard in well under a second even with the
// sanitizers' large frames. AddressSanitizer also clears the poison of unwound frames by itself
// on stacks of this size.
constexpr std::size_t kFuzzStack = std::size_t{64} << 20;
}  // namespace

void check_one(const std::string& text) {
  run_on_large_stack(
      [&] {
        try {
          std::string out = check_text(text);
          // The driver writes the text as it is; keep the optimiser from dropping the printer.
          volatile std::size_t sink = out.size();
          (void)sink;
        } catch (const Failure& f) {
          // The driver prints "FAILED: " and the message; reading the message checks that it
          // was built whole.
          volatile std::size_t sink = f.message().size();
          (void)sink;
        } catch (const ResourceError&) {
        }
      },
      kFuzzStack);
}

}  // namespace sigcheck::fuzz
