// Fuzz target at the token level: the fuzzer's bytes are read as a sequence of choices that a
// small grammar of signatures follows, so most inputs parse and elaborate and the checker (name
// resolution, reconstruction, unification, unfolding, guardedness) sees them. Names come from a
// small pool, so that declarations refer to each other, binders shadow, implicit parameters
// recur and names clash. A few choices emit an arbitrary token instead, which keeps the parser's
// and elaborator's failures in reach.
//
// When the bytes run out every choice reads as 0, which is always the shortest completion, so
// any prefix of an input still yields a finished signature and byte mutations are token
// mutations. With SIGCHECK_FUZZ_SAVE=PATH the generated text of each input is written to PATH
// (for turning a finding into an end-to-end case).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "harness.h"

namespace {

constexpr std::string_view kConstants[] = {"nat", "z", "s", "stream", "scons", "eq", "refl", "c",
                                           "d",   "f", "g", "bisim",  "t",     "o",  "k",    "b"};
// Bound variables and, capitalised, implicit parameters; "z" and "s" also name constants.
constexpr std::string_view kVariables[] = {"x", "y", "w", "z", "s", "N", "M", "X", "Y", "A"};
// Everything the lexer can produce, for the wild choices.
constexpr std::string_view kTokens[] = {"(",    ")",      "{", "}", "[",   "]",  ".",
                                        ":",    "::",     "=", "_", "->",  "%",  "%% c\n",
                                        "type", "cotype", "x", "N", "nat", "\r", "-"};

constexpr std::string_view kPrelude =
    "nat : type. z : nat. s : nat -> nat. stream : cotype. scons : nat -> stream -> stream.\n";

// The prelude declares the first five constants of the pool.
constexpr std::size_t kPreludeNames = 5;

constexpr int kMaxDepth = 7;

class Generator {
 public:
  Generator(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

  std::string signature() {
    // The first choice may open with a few declarations in scope for the rest to use.
    if (pick(4) != 0) {
      out_ += kPrelude;
      first_new_ = kPreludeNames;
      for (std::size_t i = 0; i < kPreludeNames; ++i) used_[i] = true;
    }
    std::size_t n = first_new_;
    do {
      decl();
    } while (p_ != end_ && ++n < std::size(kConstants));
    return out_;
  }

 private:
  unsigned next() { return p_ == end_ ? 0 : *p_++; }
  // A choice among n, 0 when the input is used up.
  unsigned pick(unsigned n) { return next() % n; }

  void emit(std::string_view t) {
    out_ += t;
    out_ += ' ';
  }
  void constant() { emit(kConstants[pick(std::size(kConstants))]); }
  void variable() { emit(kVariables[pick(std::size(kVariables))]); }
  void head() {
    if (pick(2) == 0) {
      constant();
    } else {
      variable();
    }
  }
  // The byte 255 swaps the construct for an arbitrary token, which the byte after it names:
  // rare enough that most signatures stay in the grammar.
  bool wild() {
    if (p_ == end_ || *p_ != 0xFF) return false;
    ++p_;
    emit(kTokens[pick(std::size(kTokens))]);
    return true;
  }

  void decl() {
    // A name declared twice stops the check at once, so a declaration takes the next unused
    // name of the pool (the prelude's are used), rarely a used one.
    std::size_t i = first_new_ + pick(std::size(kConstants) - first_new_);
    if (pick(16) != 15) {
      while (used_[i]) i = i + 1 == std::size(kConstants) ? 0 : i + 1;
    }
    used_[i] = true;
    emit(kConstants[i]);
    emit(":");
    type(0);
    if (pick(3) == 1) {
      emit("=");
      term(0);
    }
    emit(".");
    if (wild()) emit(".");
  }

  void args(int depth) {
    for (unsigned n = pick(4); n > 0; --n) atom(depth + 1);
  }

  void atom(int depth) {
    if (depth >= kMaxDepth || pick(3) != 2) {
      head();
    } else {
      emit("(");
      term(depth);
      emit(")");
    }
  }

  void type(int depth) {
    if (wild()) return;
    unsigned c = depth >= kMaxDepth ? pick(3) : pick(9);
    switch (c) {
      case 0:
        head();
        if (depth < kMaxDepth) args(depth);
        break;
      case 1:
        emit("type");
        break;
      case 2:
        emit("cotype");
        break;
      case 3:
        type_atom(depth + 1);
        emit("->");
        type(depth + 1);
        break;
      case 4:
        emit("{");
        variable();
        emit("}");
        type(depth + 1);
        break;
      case 5:
      case 6:
        emit("{");
        variable();
        emit(":");
        domain(depth + 1);
        emit("}");
        type(depth + 1);
        break;
      case 7:
        emit("_");
        break;
      default:
        emit("(");
        type(depth + 1);
        emit(")");
        break;
    }
  }

  // The grammar takes only a name or an arrow as the domain of a typed binder: "{x : vec n} B"
  // does not parse (the wild choices still reach that failure).
  void domain(int depth) {
    if (depth >= kMaxDepth || pick(3) != 2) {
      head();
    } else {
      type_atom(depth + 1);
      emit("->");
      type(depth + 1);
    }
  }

  // The left side of an arrow: an atom or a parenthesised type.
  void type_atom(int depth) {
    if (depth >= kMaxDepth || pick(2) == 0) {
      head();
      if (depth < kMaxDepth) args(depth);
    } else {
      emit("(");
      type(depth + 1);
      emit(")");
    }
  }

  void term(int depth) {
    if (wild()) return;
    unsigned c = depth >= kMaxDepth ? 0 : pick(16);
    switch (c) {
      case 0:
      case 1:
        head();
        if (depth < kMaxDepth) args(depth);
        break;
      case 2:
      case 3:
        emit("[");
        variable();
        emit("]");
        term(depth + 1);
        break;
      case 4:
        // Elaboration rejects typed lambdas, and one anywhere stops the whole file: rare.
        emit("[");
        variable();
        if (pick(8) == 7) {
          emit(":");
          head();
        }
        emit("]");
        term(depth + 1);
        break;
      case 5:
      case 6:
        emit("_");
        break;
      case 7:
      case 8:
      case 9:
        emit("(");
        term(depth + 1);
        emit(")");
        break;
      default:
        head();
        if (depth < kMaxDepth) args(depth);
        break;
    }
  }

  const std::uint8_t* p_;
  const std::uint8_t* end_;
  std::string out_;
  std::size_t first_new_ = 0;
  bool used_[std::size(kConstants)] = {};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text = Generator(data, size).signature();
  static const char* save = std::getenv("SIGCHECK_FUZZ_SAVE");
  if (save) {
    if (std::FILE* f = std::fopen(save, "wb")) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
  }
  sigcheck::fuzz::check_one(text);
  return 0;
}
