#pragma once
// A list lent to one walk and given back, with its capacity, when the walk ends: the walks over
// chains and contexts run millions of times and would otherwise allocate each time. Walks nest;
// each borrows a list of its own. A list comes back empty, so the spare ones hold no values.

#include <vector>

namespace sigcheck {

template <class T>
class Borrowed {
 public:
  Borrowed() {
    auto& s = spare();
    if (s.empty()) {
      list_ = new std::vector<T>();
    } else {
      list_ = s.back();
      s.pop_back();
    }
  }
  ~Borrowed() {
    list_->clear();
    spare().push_back(list_);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  std::vector<T>& operator*() { return *list_; }
  std::vector<T>* operator->() { return list_; }

 private:
  struct Spare {
    std::vector<std::vector<T>*> lists;
    ~Spare() {
      for (auto* l : lists) delete l;
    }
  };
  static std::vector<std::vector<T>*>& spare() {
    thread_local Spare s;
    return s.lists;
  }
  std::vector<T>* list_;
};

}  // namespace sigcheck
