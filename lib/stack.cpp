#include "stack.h"

#include <pthread.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace sigcheck {
namespace detail {

// Start above every address so that the first guard on a thread takes the slow path.
thread_local std::uintptr_t stack_limit = UINTPTR_MAX;
namespace {
thread_local bool measured = false;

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
}  // namespace

void run_on_large_stack(const std::function<void()>& f, std::size_t bytes) {
  Job job{&f, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, bytes);
  pthread_t thread;
  int rc = pthread_create(&thread, &attr, run_job, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    // No thread could be made (address space limits): run here, still guarded.
    f();
    return;
  }
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace sigcheck
