// Lexing and parsing time against input size: generates signatures of 1/8, 1/4, 1/2 and all of
// the requested size (default 50 MB) and prints the time per megabyte of each phase, which
// stays flat when the phases are linear.
//
//   build/release/bench/frontend_bench [MEGABYTES]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "failure.h"
#include "lexer.h"
#include "parse.h"
#include "stack.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// A mix of the forms the grammar has: declarations and definitions, Pi types with and without
// domains, arrows, applications, parenthesised arguments, lambdas, placeholders and comments.
std::string generate(std::size_t bytes) {
  static const char* const kForms[] = {
      "nat%d : type.\n",
      "s%d : nat -> nat.\n",
      "vec%d : {n : nat} {_} (nat -> type) -> type. %%%% a comment\n",
      "cons%d : {x} vec N -> vec (s (f N x)) -> vec _.\n",
      "d%d : {x : a -> b} c x = [y] [z] f y (g z _) ((h y)).\n",
  };
  std::string out;
  out.reserve(bytes + 128);
  char line[160];
  for (int i = 0; out.size() < bytes; ++i) {
    std::snprintf(line, sizeof line, kForms[i % 5], i);
    out += line;
  }
  return out;
}

long peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  double mb = argc > 1 ? std::atof(argv[1]) : 50.0;
  std::printf("%10s %12s %10s %10s %12s %12s\n", "MB", "tokens", "lex s", "parse s", "lex s/MB",
              "parse s/MB");
  try {
    sigcheck::run_on_large_stack([&] {
      for (double part : {0.125, 0.25, 0.5, 1.0}) {
        std::string text = generate(static_cast<std::size_t>(mb * part * 1e6));
        double size = static_cast<double>(text.size()) / 1e6;
        auto t0 = Clock::now();
        auto tokens = sigcheck::lex_string(text);
        auto t1 = Clock::now();
        sigcheck::Parseast tree = sigcheck::rawparse(tokens);
        auto t2 = Clock::now();
        std::printf("%10.2f %12zu %10.3f %10.3f %12.4f %12.4f\n", size, tokens.size(),
                    seconds(t0, t1), seconds(t1, t2), seconds(t0, t1) / size,
                    seconds(t1, t2) / size);
      }
    });
  } catch (const sigcheck::Failure& f) {
    std::string m = f.message();
    std::fprintf(stderr, "failed: %s\n", m.substr(0, m.find('\n')).c_str());
    return 1;
  }
  std::printf("peak resident memory: %ld MB\n", peak_rss_mb());
  return 0;
}
