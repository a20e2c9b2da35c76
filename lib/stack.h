#pragma once
// Deep input must never overflow the stack. The checker runs on a thread with a large stack,
// and every recursive function calls stack_guard(), which raises ResourceError (not a Failure,
// so no handler appends to it) when the remaining stack runs low.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

// AddressSanitizer builds: gcc defines __SANITIZE_ADDRESS__, clang (before 17) only answers
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define SIGCHECK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIGCHECK_ASAN 1
#endif
#endif

namespace sigcheck {

class ResourceError : public std::exception {
 public:
  // The guard's error: "nesting too deep".
  ResourceError() : what_("nesting too deep") {}
  // Another shortage of the same kind; `what` must be a literal.
  explicit ResourceError(const char* what) : what_(what) {}
  const char* what() const noexcept override { return what_; }

 private:
  const char* what_;
};

namespace detail {
extern thread_local std::uintptr_t stack_limit;
#if defined(SIGCHECK_ASAN)
// The deepest frame seen by a guard since the last catch; see stack.cpp.
extern thread_local std::uintptr_t stack_low_water;
#endif
[[noreturn]] void stack_exhausted();
void stack_guard_slow();
}  // namespace detail

// Cheap: one thread-local load and a compare. The first call on a thread measures its stack.
inline void stack_guard() {
  auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
#if defined(SIGCHECK_ASAN)
  if (here < detail::stack_low_water) detail::stack_low_water = here;
#endif
  if (here < detail::stack_limit) detail::stack_guard_slow();
}

// The checker's stack when the address space is not limited: deep enough for some 375,000
// nested applications in a term, shallow enough that a runaway unfolding is stopped within
// seconds. Sanitizer builds have frames several times larger.
#if defined(SIGCHECK_ASAN)
inline constexpr std::size_t kLargeStack = std::size_t{2} << 30;
#else
inline constexpr std::size_t kLargeStack = std::size_t{512} << 20;
#endif
// The smallest stack worth running on, twice the usual main thread's.
inline constexpr std::size_t kSmallestStack = std::size_t{16} << 20;

// The address space that the process may still map: the soft ulimit -v less what is mapped now;
// SIZE_MAX when there is no limit.
std::size_t address_space_room();

// The stack to reserve when `room` bytes of address space are left: at most `bytes`, and a
// quarter of the room (whole pages) so that the heap keeps three quarters, but not less than
// kSmallestStack (or `bytes` when smaller). The heap's share never shrinks as the room grows,
// so an input that checks under one limit checks under every larger one.
std::size_t stack_size_for_room(std::size_t room, std::size_t bytes = kLargeStack);

// Runs f on a fresh thread whose stack reserves stack_size_for_room(address_space_room(),
// bytes) (untouched pages cost nothing) and waits for it. Whatever f throws is rethrown on the
// calling thread. When that size cannot be had after all, it is halved until a thread can be
// made, down to kSmallestStack (or `bytes` when smaller). f never runs on the caller's stack,
// which may be tiny (ulimit -s): when no size can be had, f does not run and
// ResourceError("no room for the checker's stack") is thrown. The job's allocations come from
// the allocator's main heap, which grows in small steps, not from a per-thread arena that
// reserves 64 MiB of address space at a time.
void run_on_large_stack(const std::function<void()>& f, std::size_t bytes = kLargeStack);
// The stack size of the last thread that run_on_large_stack started; 0 before the first.
std::size_t last_stack_size();

}  // namespace sigcheck
