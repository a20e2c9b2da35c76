// Large signatures for the scaling benchmark, and the time of the front end against the full
// check of one file.
//
//   check_bench generate DECLS          writes a signature of DECLS declarations to stdout
//   check_bench shape NAME N            writes one of the shapes below at size N to stdout
//                                       (the usage message lists their names)
//   check_bench time FILE [RUNS]        median seconds of lex+parse+elaborate and of the full
//                                       check (the same plus typecheckSig and printing)
//
// bench/run.sh drives both, together with the sigcheck binary itself.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ast.h"
#include "elaborate.h"
#include "failure.h"
#include "lexer.h"
#include "parse.h"
#include "stack.h"
#include "start.h"
#include "type_reconstruct.h"
#include "typing_context.h"
#include "uid.h"

namespace {

using Clock = std::chrono::steady_clock;

// One block of declarations; '#' stands for the block's number and '@' for the number of an
// earlier block (half of it), so that lookups also reach far back into the signature. Every
// block checks on its own once the blocks before it have, so any number of whole blocks is a
// valid signature. The block has families and constants with implicit parameters, dependent
// families, a spine of sixteen arguments, definitions that unfold during unification, circular
// and mutually circular coinductive definitions, a recursive function, and holes in bodies,
// one of them under a binder.
constexpr std::string_view kBlock[] = {
    "nat# : type.",
    "zero# : nat#.",
    "succ# : nat# -> nat#.",
    "vec# : nat# -> type.",
    "vnil# : vec# zero#.",
    "vcons# : nat# -> vec# N -> vec# (succ# N).",
    "plus# : nat# -> nat# -> nat# -> type.",
    "plus/z# : plus# zero# N N.",
    "plus/s# : plus# M N P -> plus# (succ# M) N (succ# P).",
    "two# : nat# = succ# (succ# zero#).",
    "four# : plus# two# two# (succ# (succ# two#)) = plus/s# (plus/s# plus/z#).",
    "stream# : cotype.",
    "scons# : nat# -> stream# -> stream#.",
    "ones# : stream# = scons# (succ# zero#) ones#.",
    "evens# : stream# = scons# zero# odds#.",
    "odds# : stream# = scons# (succ# zero#) evens#.",
    "from# : nat# -> stream# = [n] scons# n (from# (succ# n)).",
    "tuple# : nat# -> nat# -> nat# -> nat# -> nat# -> nat# -> nat# -> nat# -> nat# -> nat# -> "
    "nat# -> nat# -> nat# -> nat# -> nat# -> nat# -> type.",
    "mk# : {a : nat#} tuple# a a a a a a a a a a a a a a a a.",
    "diag# : {n : nat#} tuple# n n n n n n n n n n n n n n n n = [n] mk# _.",
    "eq# : vec# N -> vec# N -> type.",
    "bisim# : stream# -> stream# -> cotype.",
    "bisim/c# : bisim# X Y -> bisim# (scons# N X) (scons# N Y).",
    "same# : bisim# ones# ones# = bisim/c# same#.",
    "link# : vec@ (succ@ (succ@ zero@)) -> eq# (vcons# two# vnil#) (vcons# zero# vnil#) -> "
    "plus@ two@ M M -> type.",
};
constexpr std::size_t kBlockSize = std::size(kBlock);

std::string generate(std::size_t decls) {
  std::string out;
  const std::size_t blocks = (decls + kBlockSize - 1) / kBlockSize;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::string self = std::to_string(b);
    const std::string earlier = std::to_string(b / 2);
    for (std::string_view line : kBlock) {
      for (char c : line) {
        if (c == '#')
          out += self;
        else if (c == '@')
          out += earlier;
        else
          out += c;
      }
      out += '\n';
    }
  }
  return out;
}

// One declaration of a shape that stresses a single mechanism at size n, so that a lookup, an
// occurrence test or a substitution that is linear in the size at every step shows up as a
// quadratic time. Each is a valid signature.
//   binders            c : {x : nat} ... {x : nat} P x.         (n binders of one name)
//   distinct_binders   c : {x0 : nat} ... {xn : nat} P x0.      (n names, looked up under all)
//   lambdas            c : nat -> ... -> nat = [x] ... [x] x.   (n lambdas at n arrows)
//   dependent_spine    P : {x0 : nat} ... type.  c : P z ... z. (n arguments fed into n Pis)
//   applied_binders    c : {x0 : nat} ... P x0 ... xn.          (each binder looked up far down)
bool shape(const std::string& name, long n, std::string& out) {
  auto repeat = [&](const char* pattern) {
    for (long i = 0; i < n; ++i) {
      for (const char* c = pattern; *c; ++c) {
        if (*c == '#')
          out += std::to_string(i);
        else
          out += *c;
      }
    }
  };
  out = "nat : type.\nz : nat.\n";
  if (name == "binders") {
    out += "P : nat -> type.\nc : ";
    repeat("{x : nat} ");
    out += "P x.\n";
  } else if (name == "distinct_binders") {
    out += "P : nat -> type.\nc : ";
    repeat("{x# : nat} ");
    out += "P x0.\n";
  } else if (name == "lambdas") {
    out += "c : ";
    repeat("nat -> ");
    out += "nat = ";
    repeat("[x] ");
    out += "x.\n";
  } else if (name == "dependent_spine") {
    out += "P : ";
    repeat("{x# : nat} ");
    out += "type.\nc : P";
    repeat(" z");
    out += ".\n";
  } else if (name == "applied_binders") {
    out += "P : ";
    repeat("nat -> ");
    out += "type.\nc : ";
    repeat("{x# : nat} ");
    out += "P";
    repeat(" x#");
    out += ".\n";
  } else {
    return false;
  }
  return true;
}

// Appends the parts in order (plain appends: chains of std::string + trip a false -Wrestrict
// warning of GCC 12 at -O2).
void put(std::string& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view p : parts) out += p;
}

// "Pa SEP ... SEP Pb" where Pi is the pattern with '#' replaced by i (empty when a > b).
std::string numbered(long a, long b, std::string_view sep, std::string_view pattern) {
  std::string l;
  for (long i = a; i <= b; ++i) {
    if (i > a) l += sep;
    for (char c : pattern) {
      if (c == '#')
        l += std::to_string(i);
      else
        l += c;
    }
  }
  return l;
}

// For every arity k = 1..n: a k-ary expression former, its evaluation rule with k premises, and
// a compilation rule over the k evaluation derivations with k compile premises and k - 1 appends.
void rules(long n, std::string& out) {
  out =
      "exp : type.\nz : exp.\ns : exp -> exp.\nev : exp -> exp -> type.\nev_z : ev z z.\n"
      "ev_s : ev E V -> ev (s E) (s V).\ncode : type.\nnil : code.\nop : exp -> code -> code.\n"
      "app : code -> code -> code -> type.\napp_nil : app nil C C.\n"
      "app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).\ncomp : ev E V -> code -> type.\n"
      "comp_z : comp ev_z (op z nil).\ncomp_s : app C1 (op z nil) C -> comp D1 C1 -> comp (ev_s "
      "D1) C.";
  for (long k = 1; k <= n; ++k) {
    std::string t = "t";
    t += std::to_string(k);
    auto list = [k](std::string_view sep, std::string_view pattern) {
      return numbered(1, k, sep, pattern);
    };
    put(out, {"\n", t, " : ", list(" -> ", "exp"), " -> exp."});
    put(out, {"\nev_", t, " : ", list(" -> ", "ev E# V#"), " -> ev (", t, " ", list(" ", "E#"),
              ") (", t, " ", list(" ", "V#"), ")."});
    // C1 ++ ... ++ Ck = C through k - 1 appends, the intermediate results named A2 ... A(k-1).
    put(out, {"\ncomp_", t, " : "});
    std::string acc = "C1";
    for (long i = 2; i <= k; ++i) {
      std::string res(i == k ? "C" : "A");
      if (i < k) res += std::to_string(i);
      put(out, {"app ", acc, " C", std::to_string(i), " ", res, " -> "});
      acc = res;
    }
    if (k == 1) out += "app C1 nil C -> ";
    for (long i = k; i >= 1; --i) {
      const std::string d = std::to_string(i);
      put(out, {"comp D", d, " C", d, " -> "});
    }
    put(out, {"comp (ev_", t, " ", list(" ", "D#"), ") C."});
  }
  out += "\n";
}

// The soundness of a compiler to a stack machine, for a language with one k-ary former op_k
// for every k = 1..n (its value a k-tuple). The machine runs op_k by queueing the code of its
// k subterms and then mk_k, which pops k values and pushes their tuple; the soundness rule of
// op_k appends the runs of the subterms and the final step (k appends) and has k soundness
// premises. Every run is indexed by states built of an environment, code and a stack, all of
// them implicit, so each implicit parameter's type mentions others: the rule of 2k premises has
// 5k + 3 implicit parameters, which is what makes it costly to reconstruct.
void machine(long n, std::string& out) {
  out =
      "nat : type.\nz : nat.\ns : nat -> nat.\ntm : type.\nlit : nat -> tm.\nvar : nat -> tm.\n"
      "val : type.\nnum : nat -> val.\nenv : type.\nenil : env.\necons : env -> val -> env.\n"
      "lookup : env -> nat -> val -> type.\nlk_z : lookup (econs E V) z V.\n"
      "lk_s : lookup E N V -> lookup (econs E W) (s N) V.\neval : env -> tm -> val -> type.\n"
      "ev_lit : eval E (lit N) (num N).\nev_var : lookup E N V -> eval E (var N) V.\n"
      "instr : type.\ncode : type.\nhalt : code.\nseq : instr -> code -> code.\n"
      "run : tm -> instr.\nstack : type.\nsnil : stack.\nspush : stack -> val -> stack.\n"
      "state : type.\nst : env -> code -> stack -> state.\nstep : state -> state -> type.\n"
      "s_lit : step (st E (seq (run (lit N)) C) S) (st E C (spush S (num N))).\n"
      "s_var : lookup E N V -> step (st E (seq (run (var N)) C) S) (st E C (spush S V)).\n"
      "steps : state -> state -> type.\ndone : steps X X.\n"
      "then : step X Y -> steps Y Z -> steps X Z.\n"
      "append : steps X Y -> steps Y Z -> steps X Z -> type.\nap_done : append done R R.\n"
      "ap_then : append R1 R2 R3 -> append (then Q R1) R2 (then Q R3).\n"
      "sound : eval E T V -> steps (st E (seq (run T) C) S) (st E C (spush S V)) -> type.\n"
      "so_lit : sound ev_lit (then s_lit done).\n"
      "so_var : sound (ev_var L) (then (s_var L) done).\n";
  for (long k = 1; k <= n; ++k) {
    const std::string K = std::to_string(k);
    put(out, {"op", K, " : ", numbered(1, k, " -> ", "tm"), " -> tm.\n"});
    put(out, {"tup", K, " : ", numbered(1, k, " -> ", "val"), " -> val.\n"});
    put(out, {"mk", K, " : instr.\n"});
    put(out, {"ev_op", K, " : ", numbered(1, k, " -> ", "eval E T# V#"), " -> eval E (op", K, " ",
              numbered(1, k, " ", "T#"), ") (tup", K, " ", numbered(1, k, " ", "V#"), ").\n"});
    // The code of op_k's subterms, then mk_k: seq (run T1) (... (seq (run Tk) (seq mkK C)) ...).
    std::string queued = numbered(1, k, " ", "(seq (run T#)");
    put(out, {"s_op", K, " : step (st E (seq (run (op", K, " ", numbered(1, k, " ", "T#"),
              ")) C) S) (st E ", queued, " (seq mk", K, " C)",
              std::string(static_cast<std::size_t>(k), ')'), " S).\n"});
    // The stack with V1 ... Vk pushed onto S, Vk on top.
    std::string pushed;
    put(pushed, {numbered(1, k, "", "(spush "), "S", numbered(1, k, "", " V#)")});
    put(out, {"s_mk", K, " : step (st E (seq mk", K, " C) ", pushed, ") (st E C (spush S (tup", K,
              " ", numbered(1, k, " ", "V#"), "))).\n"});
    // R = R1 ++ Q2, Q2 = R2 ++ Q3, ..., Qk = Rk ++ (then s_mkK done), with Q1 named R.
    put(out, {"so_op", K, " : "});
    for (long i = 1; i <= k; ++i) {
      put(out, {"append R", std::to_string(i), " "});
      if (i == k)
        put(out, {"(then s_mk", K, " done)"});
      else
        put(out, {"Q", std::to_string(i + 1)});
      put(out, {" ", i == 1 ? "R" : "Q", i == 1 ? "" : std::to_string(i), " -> "});
    }
    put(out, {numbered(1, k, " -> ", "sound D# R#"), " -> sound (ev_op", K, " ",
              numbered(1, k, " ", "D#"), ") (then s_op", K, " R).\n"});
  }
}

// Small ordinary signatures whose cost once grew far faster than their size (bench/run.sh
// measures each at n and 2n, the two exponential ones at n and n + 2). Each checks OK. The text is
// kept byte for byte as it was first generated, so that figures stay comparable across versions.
//   guard_dag      d_i : nat = plus d_(i-1) d_(i-1).     (each level shares the one below twice)
//   guard_chain    d_1 = d_2 = ... = d_n = scons z d_1.  (a cycle guarded at its far end)
//   back_chain     d_i : nat = d_(i-1).
//   lam_chain      d_i : nat -> nat = [x] d_(i-1) x.
//   unify_dag      the top of guard_dag over a cotype, compared with itself
//   unify_chain    a chain of n definitions over a cotype, compared with itself
//   implicits      c : T A0 ... A(n-1).                  (n implicit parameters)
//   binders_holes  c : {x0 : nat} ... {x(n-1) : nat} T _ ... _.
//   rules          derivation-indexed rules with 1..n premises, each with implicit parameters
//   machine        a compiler's soundness for formers of arity 1..n, rules of up to 2n premises
//   untyped_binders c : {x1} P x1 -> ... -> {xn} P xn -> type.  (every binder's type reconstructed)
bool blowup_shape(const std::string& name, long n, std::string& out) {
  auto num = [](long i) { return std::to_string(i); };
  auto compared = [&](std::string_view d) {
    std::string top(d);
    top += num(n);
    put(out, {"e : s -> s -> type. r : {x : s} e x x. k : e ", top, " ", top, " -> type. m : k (r ",
              top, ").\n"});
  };
  auto family = [&] {
    out = "nat : type.\nT : ";
    for (long i = 0; i < n; ++i) out += "nat -> ";
    out += "type.\nc : ";
  };
  if (name == "guard_dag") {
    out = "nat : type. z : nat. plus : nat -> nat -> nat. d0 : nat = z.\n";
    for (long i = 1; i <= n; ++i)
      put(out, {"d", num(i), " : nat = plus d", num(i - 1), " d", num(i - 1), ".\n"});
  } else if (name == "guard_chain") {
    out = "nat : type. z : nat. stream : cotype. scons : nat -> stream -> stream.\n";
    for (long i = 1; i < n; ++i) put(out, {"d", num(i), " : stream = d", num(i + 1), ".\n"});
    put(out, {"d", num(n), " : stream = scons z d1.\n"});
  } else if (name == "back_chain") {
    out = "nat : type. z : nat. d0 : nat = z.\n";
    for (long i = 1; i <= n; ++i) put(out, {"d", num(i), " : nat = d", num(i - 1), ".\n"});
  } else if (name == "lam_chain") {
    out = "nat : type. z : nat. d0 : nat -> nat = [x] x.\n";
    for (long i = 1; i <= n; ++i)
      put(out, {"d", num(i), " : nat -> nat = [x] d", num(i - 1), " x.\n"});
  } else if (name == "unify_dag") {
    out = "s : cotype. z : s. c : s -> s -> s. d0 : s = z.\n";
    for (long i = 1; i <= n; ++i)
      put(out, {"d", num(i), " : s = c d", num(i - 1), " d", num(i - 1), ".\n"});
    compared("d");
  } else if (name == "unify_chain") {
    out = "s : cotype. z : s. c : s -> s. a0 : s = z.\n";
    for (long i = 1; i <= n; ++i) put(out, {"a", num(i), " : s = c a", num(i - 1), ".\n"});
    compared("a");
  } else if (name == "implicits") {
    family();
    out += "T";
    for (long i = 0; i < n; ++i) put(out, {" A", num(i)});
    out += ".\n";
  } else if (name == "binders_holes") {
    family();
    for (long i = 0; i < n; ++i) put(out, {"{x", num(i), " : nat} "});
    out += "T";
    for (long i = 0; i < n; ++i) out += " _";
    out += ".\n";
  } else if (name == "rules") {
    rules(n, out);
  } else if (name == "machine") {
    machine(n, out);
  } else if (name == "untyped_binders") {
    out = "nat : type.\nP : nat -> type.\nc : ";
    for (long i = 1; i <= n; ++i) put(out, {"{x", num(i), "} P x", num(i), " -> "});
    out += "type.\n";
  } else {
    return false;
  }
  return true;
}

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The front end alone, and the whole pipeline up to the printed signature. The output's size
// is returned so that the printing cannot be optimised away.
std::size_t front_end(const std::string& text) {
  auto tokens = sigcheck::lex_string(text);
  auto tree = sigcheck::rawparse(tokens);
  return sigcheck::elaborateDec(tree).size();
}

// Each check is a fresh run, so every run draws the same fresh names.
std::size_t full_check(const std::string& text) { return sigcheck::check_text(text).size(); }

int usage() {
  std::fprintf(stderr,
               "usage: check_bench generate DECLS | check_bench shape NAME N | check_bench time "
               "FILE [RUNS]\n"
               "shapes: binders distinct_binders lambdas dependent_spine applied_binders "
               "guard_dag guard_chain back_chain lam_chain unify_dag unify_chain implicits "
               "binders_holes rules machine untyped_binders\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  if (mode == "generate") {
    const long decls = std::atol(argv[2]);
    if (decls <= 0) return usage();
    const std::string text = generate(static_cast<std::size_t>(decls));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (mode == "shape") {
    std::string text;
    const long n = argc > 3 ? std::atol(argv[3]) : 0;
    if (n <= 0 || !(shape(argv[2], n, text) || blowup_shape(argv[2], n, text))) return usage();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (mode != "time") return usage();
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  try {
    const std::string text = sigcheck::read_file(argv[2]);
    std::vector<double> front, full;
    std::size_t sink = 0;
    sigcheck::run_on_large_stack([&] {
      for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        sink += front_end(text);
        auto t1 = Clock::now();
        sink += full_check(text);
        auto t2 = Clock::now();
        front.push_back(seconds(t0, t1));
        full.push_back(seconds(t1, t2));
      }
    });
    const double f = median(front), c = median(full);
    std::printf("front_end_s %.4f full_s %.4f ratio %.2f (%zu)\n", f, c, c / f, sink);
  } catch (const sigcheck::Failure& f) {
    const std::string& m = f.message();
    std::fprintf(stderr, "failed: %s\n", m.substr(0, m.find('\n')).c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
