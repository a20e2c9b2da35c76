#include "signature_index.h"

#include <gtest/gtest.h>

#include "support.h"

namespace sigcheck {
namespace {

using namespace test;

// The index answers every lookup as the scans do.

// The scans' outcome as text: the failure, or where the local scan, else the global one, found
// the entry.
std::string outcome(const Sym& s, const SigPair& sig) {
  std::string out;
  std::string f = failure_of([&] {
    if (auto i = scan_local_sig(s, sig.local, sig.local_index)) {
      out = "local " + std::to_string(*i);
      return;
    }
    auto j = scan_global_sig(s, sig.global, sig.global_index);
    out = j ? "global " + std::to_string(*j) : "nothing";
  });
  return f == "(no failure)" ? out : "fails: " + f;
}

TEST(SignatureIndex, SameAnswersAsTheScans) {
  Id _ = Id::placeholder();
  Tp a = fam("a");
  // Every stretch of each array, as either part, with every name of the table and a missing
  // one: malformed entries before, at and after the match, forward references to definitions
  // without a checked body, a name given twice (the first entry decides), Gen names.
  const Signature sigs[] = {
      {Dec::decl(N("a"), mk_type(), 0), Dec::def(N("d"), a, var("x"), 0), Dec::decl(N("b"), a, 1),
       Dec::def(N("e"), a, var("y"))},
      {Dec::decl(N("a"), mk_type(), 0), Dec::decl(_, a, 0), Dec::decl(N("b"), a, 0),
       Dec::def(_, a, var("x"), 0), Dec::def(N("e"), a, var("y"), 0)},
      {Dec::decl(N("a"), mk_type()), Dec::def(N("d"), a, var("x"), 1),
       Dec::def(N("d2"), a, var("x")), Dec::decl(N("b"), a, 0)},
      {Dec::decl(N("a"), mk_type(), 0), Dec::def(N("a"), a, var("x"), 0), Dec::decl(N("b"), a, 0),
       Dec::def(N("b"), a, var("y"), 0), Dec::decl(N("a"), a, 3)},
      {Dec::decl(G("u_1"), a, 0), Dec::def(G("b"), a, var("x"), 0),
       Dec::def(N("b"), a, var("y"), 0)},
      {},
  };
  const char* names[] = {"a", "b", "d", "d2", "e", "u_1", "_", "missing"};
  for (const Signature& local : sigs) {
    for (const Signature& global : sigs) {
      const SigIndex li(local), gi(global);
      for (std::size_t l0 = 0; l0 <= local.size(); ++l0)
        for (std::size_t l1 = l0; l1 <= local.size(); ++l1)
          for (std::size_t g0 = 0; g0 <= global.size(); ++g0)
            for (std::size_t g1 = g0; g1 <= global.size(); ++g1) {
              std::span<const Dec> lp = std::span<const Dec>(local).subspan(l0, l1 - l0);
              std::span<const Dec> gp = std::span<const Dec>(global).subspan(g0, g1 - g0);
              for (const char* n : names) {
                std::string scanned = outcome(S(n), SigPair{lp, gp});
                std::string indexed = outcome(S(n), SigPair{lp, gp, &li, &gi});
                EXPECT_EQ(indexed, scanned) << n << " in local [" << l0 << "," << l1 << ") global ["
                                            << g0 << "," << g1 << ")\n"
                                            << ds_decl(local) << "\n--\n"
                                            << ds_decl(global);
              }
            }
    }
  }
}

TEST(SignatureIndex, GrowsWithItsArrayAndOtherwiseScans) {
  Tp a = fam("a");
  Signature arr;
  arr.reserve(3);
  SigIndex grown(arr);
  EXPECT_TRUE(grown.covers({}));
  arr.push_back(Dec::decl(N("a"), mk_type(), 0));
  grown.add(arr.back());
  EXPECT_TRUE(grown.covers(arr));
  arr.push_back(Dec::def(Id::placeholder(), a, var("x"), 0));
  EXPECT_FALSE(grown.covers(arr));  // the new entry is not indexed yet
  grown.add(arr.back());
  arr.push_back(Dec::decl(N("b"), a, 0));
  grown.add(arr.back());
  EXPECT_EQ(outcome(S("b"), SigPair{arr, {}, &grown, nullptr}),
            "fails: malformed local signature [def]: \n_ (0) : a = x.\nb (0) : a");
  EXPECT_EQ(grown.first_named(S("b"), arr), std::optional<std::size_t>(2));
  EXPECT_EQ(grown.first_malformed_local(std::span<const Dec>(arr).subspan(2)), std::nullopt);

  // A part outside the indexed array, or an index given an entry out of order, is scanned.
  Signature other{Dec::decl(N("b"), mk_type(), 0)};
  EXPECT_FALSE(grown.covers(other));
  EXPECT_EQ(outcome(S("b"), SigPair{other, {}, &grown, nullptr}), "local 0");
  SigIndex broken(arr);
  broken.add(other[0]);
  EXPECT_FALSE(broken.covers(arr));
  EXPECT_EQ(outcome(S("b"), SigPair{arr, {}, &broken, nullptr}),
            "fails: malformed local signature [def]: \n_ (0) : a = x.\nb (0) : a");
}

}  // namespace
}  // namespace sigcheck
