#pragma once
// A list lent to one walk and given back, with its capacity, when the walk ends: the walks over
// chains and contexts run millions of times and would otherwise allocate each time. Walks nest;
// each borrows a list of its own. A list comes back empty, so the spare ones hold no values;
// they are the run's (run.h) and go with it.

#include <cstddef>
#include <cstdlib>
#include <vector>

#include "run.h"

namespace sigcheck {

namespace detail {
// The element types of borrowed lists, numbered as the program starts.
inline std::size_t borrowed_kinds = 0;
inline std::size_t new_borrowed_kind() {
  if (borrowed_kinds == kBorrowedKinds) std::abort();  // kBorrowedKinds is too small
  return borrowed_kinds++;
}
}  // namespace detail

template <class T>
class Borrowed {
 public:
  Borrowed() {
    std::vector<void*>& s = spare().lists;
    if (s.empty()) {
      list_ = new std::vector<T>();
    } else {
      list_ = static_cast<std::vector<T>*>(s.back());
      s.pop_back();
    }
  }
  ~Borrowed() {
    list_->clear();
    detail::SpareLists& s = spare();
    s.destroy = &destroy;
    s.lists.push_back(list_);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  std::vector<T>& operator*() { return *list_; }
  std::vector<T>* operator->() { return list_; }

 private:
  static inline const std::size_t kind_ = detail::new_borrowed_kind();
  static detail::SpareLists& spare() { return run_state.spare[kind_]; }
  static void destroy(void* l) { delete static_cast<std::vector<T>*>(l); }
  std::vector<T>* list_;
};

}  // namespace sigcheck
