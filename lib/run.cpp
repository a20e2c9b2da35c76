#include "run.h"

#include <cstdio>
#include <cstdlib>

#include "stack.h"

namespace sigcheck {

// Constant-initialised, so it is ready before any static initialisation uses it.
constinit RunStorage run_storage;

FreshRun::FreshRun() { std::swap(outer_, run_state); }

FreshRun::~FreshRun() {
  if (run_state.ends_with_process) {
    // Left as it is: the nodes, texts and rows go with the process.
    std::swap(outer_, run_state);
    static_cast<void>(new RunState(std::move(outer_)));
    return;
  }
  // The handles that the state keeps go first, while their run is still installed: freeing
  // them releases nodes into its pool and cells from its binding rows.
  run_state.last_shown = std::vector<CtxEntry>();
  run_state.last_abstraction = detail::LastAbstraction();
  run_state.fed_own.reset();
  for (detail::VarListing& listing : run_state.var_listing) listing.terms = Spine();
  run_state.pattern_bindings = detail::PatternBindings();
  run_state.uncapturable = detail::CaptureAnswer();
#if defined(SIGCHECK_ASAN)
  if (run_state.live_nodes != 0) {
    std::fprintf(stderr, "sigcheck: %lld nodes outlive their run\n",
                 static_cast<long long>(run_state.live_nodes));
    std::abort();
  }
#endif
  std::swap(outer_, run_state);
  // outer_, now this run's state, frees the texts, the pool's blocks and the rows.
}

}  // namespace sigcheck
