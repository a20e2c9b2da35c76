// Fuzz target: the fuzzer's bytes are the signature file, as the driver would read it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sigcheck::fuzz::check_one(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
