#include "stack.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(SIGCHECK_ASAN)
#include <sanitizer/asan_interface.h>
#include <unwind.h>
#endif

#include <cstring>
#include <stdexcept>
#include <string>

namespace sigcheck {
namespace detail {

// Start above every address so that the first guard on a thread takes the slow path.
thread_local std::uintptr_t stack_limit = UINTPTR_MAX;
namespace {
thread_local bool measured = false;
thread_local std::uintptr_t stack_bottom = 0;

// Room kept free below the limit for the frames between two guards, library calls and
// exception unwinding; sanitizer builds have much larger frames.
constexpr std::uintptr_t kMargin = std::uintptr_t{8} << 20;

void measure_current_thread() {
  measured = true;
  pthread_attr_t attr;
  void* addr = nullptr;
  std::size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &addr, &size);
    pthread_attr_destroy(&attr);
  }
  auto low = reinterpret_cast<std::uintptr_t>(addr);
  stack_bottom = low;
  // A small stack (the main thread of a test) gets a proportional margin.
  std::uintptr_t margin = size > 4 * kMargin ? kMargin : size / 4;
  stack_limit = addr ? low + margin : 0;
}
}  // namespace

[[noreturn]] void stack_exhausted() { throw ResourceError(); }

void stack_guard_slow() {
  if (!measured) {
    measure_current_thread();
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (here >= stack_limit) return;
  }
  stack_exhausted();
}

#if defined(SIGCHECK_ASAN)
thread_local std::uintptr_t stack_low_water = UINTPTR_MAX;

// AddressSanitizer clears the poison of the frames that an exception unwinds only when the
// stack below the thrower is at most 64 MiB; on our large stacks it skips that, and the stale
// redzones then show as false stack-buffer-overflow reports in the cleanup and handler code that
// runs on that stack afterwards. So the personality routine, called for each frame on the way
// out, clears everything from a little below the deepest frame seen up to the frame about to
// run its landing pad. Nothing below that frame is live any more.
void unpoison_unwound_stack(std::uintptr_t frame_top) {
  constexpr std::uintptr_t kLeafRoom = std::uintptr_t{16} << 10;
  if (stack_bottom != 0 && stack_low_water < frame_top) {
    std::uintptr_t from =
        stack_low_water > stack_bottom + kLeafRoom ? stack_low_water - kLeafRoom : stack_bottom;
    __asan_unpoison_memory_region(reinterpret_cast<void*>(from), frame_top - from);
  }
  stack_low_water = frame_top;
}
#endif

}  // namespace detail

namespace {
struct Job {
  const std::function<void()>* f;
  std::exception_ptr error;
};

void* run_job(void* p) {
  auto* job = static_cast<Job*>(p);
  try {
    (*job->f)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

std::size_t last_size = 0;

// The process's mapped bytes: the first field of /proc/self/statm, in pages; 0 when unknown.
std::size_t mapped_bytes() {
  int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char buf[64];
  ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  std::size_t pages = 0;
  for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i)
    pages = pages * 10 + static_cast<std::size_t>(buf[i] - '0');
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}
}  // namespace

std::size_t address_space_room() {
  rlimit lim{};
  if (::getrlimit(RLIMIT_AS, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
  std::size_t limit = static_cast<std::size_t>(lim.rlim_cur);
  std::size_t used = mapped_bytes();
  return limit > used ? limit - used : 0;
}

std::size_t stack_size_for_room(std::size_t room, std::size_t bytes) {
  constexpr std::size_t kPage = 4096;
  if (room == SIZE_MAX) return bytes;
  std::size_t floor = bytes < kSmallestStack ? bytes : kSmallestStack;
  std::size_t size = room / 4 / kPage * kPage;
  if (size < floor) size = floor;
  return size < bytes ? size : bytes;
}

void run_on_large_stack(const std::function<void()>& f, std::size_t bytes) {
#if defined(__GLIBC__) && !defined(SIGCHECK_ASAN)
  // A new thread's first allocation makes it an arena that reserves 64 MiB of address space
  // (128 MiB while it aligns it), and each further 64 MiB the same; under an address-space limit
  // those reservations fail long before the memory is used up, and every allocation then maps
  // pages of its own. One arena keeps the job on the main heap, which grows in small steps. The
  // calling thread waits, so there is nobody to contend with for its lock.
  mallopt(M_ARENA_MAX, 1);
#endif
  Job job{&f, nullptr};
  pthread_t thread;
  int rc = -1;
  std::size_t floor = bytes < kSmallestStack ? bytes : kSmallestStack;
  for (std::size_t size = stack_size_for_room(address_space_room(), bytes);;
       size = size / 2 > floor ? size / 2 : floor) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    rc = pthread_attr_setstacksize(&attr, size);
    if (rc == 0) rc = pthread_create(&thread, &attr, run_job, &job);
    pthread_attr_destroy(&attr);
    if (rc == 0) {
      last_size = size;
      break;
    }
    if (size <= floor) break;
  }
  // Running on this thread instead would trade the guard's clean error for a crash on a small
  // stack (ulimit -s), so f does not run at all.
  if (rc != 0) throw ResourceError("no room for the checker's stack");
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}

std::size_t last_stack_size() { return last_size; }

}  // namespace sigcheck

#if defined(SIGCHECK_ASAN)
// Linked with --wrap=__gxx_personality_v0 in sanitizer builds.
extern "C" _Unwind_Reason_Code __real___gxx_personality_v0(int, _Unwind_Action, std::uint64_t,
                                                           _Unwind_Exception*, _Unwind_Context*);
extern "C" _Unwind_Reason_Code __wrap___gxx_personality_v0(int version, _Unwind_Action actions,
                                                           std::uint64_t exception_class,
                                                           _Unwind_Exception* exception,
                                                           _Unwind_Context* context) {
  if (actions & _UA_CLEANUP_PHASE)
    sigcheck::detail::unpoison_unwound_stack(_Unwind_GetCFA(context));
  return __real___gxx_personality_v0(version, actions, exception_class, exception, context);
}
#endif
