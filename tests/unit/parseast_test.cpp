/*
 * Checks the two printers of the Parseast tree, its equality and the guards on its accessors.
 * Trees are built from the inside out with the p_ functions, then printed by show_parseast, which
 * gives nested constructor text broken into indented lines, or by debugshow, which gives text
 * close to the source syntax. Tables of small trees are compared with whole expected texts, so a
 * single blank or line break out of place fails a case. Trees too large to write out are checked
 * by a property of the output instead: its deepest indent, its length or its first characters.
 */
#include "parseast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stack.h"

namespace sigcheck {
namespace {

// An identifier leaf holding the text s. Calling it with "_" does not give the node that U()
// gives: the Equality test holds the two to be different.
Parseast I(std::string_view s) { return p_id(Pid::str(s)); }
Parseast U() { return p_id(Pid::placeholder()); }

// One row of a printing table, used for both printers. The label goes into the failure message,
// since the loops run many rows within one test. The expected text is an owning string because the
// row with the 70-letter identifier joins its text at run time.
struct Case {
  const char* what;
  Parseast node;
  std::string expected;
};

// The 26-deep chain App (f, App (f, ... App (f, x))): lines go right until they reach 68
// blanks and stay there; the closing parentheses of the outer nodes come back out one per line.
const char* const kDeepApp =
    "(Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "   (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "      (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "         (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "            (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "               (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "                  (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "                     (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "                        (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "                           (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
    "                              (Parseast.App (\n"
    "                                 (Parseast.Id (Parseast.Str \"f\")),\n"
    "                                 (Parseast.App (\n"
    "                                    (Parseast.Id (Parseast.Str \"f\")),\n"
    "                                    (Parseast.App (\n"
    "                                       (Parseast.Id (Parseast.Str \"f\")),\n"
    "                                       (Parseast.App (\n"
    "                                          (Parseast.Id (Parseast.Str \"f\")),\n"
    "                                          (Parseast.App (\n"
    "                                             (Parseast.Id (Parseast.Str \"f\")),\n"
    "                                             (Parseast.App (\n"
    "                                                (Parseast.Id\n"
    "                                                   (Parseast.Str \"f\")),\n"
    "                                                (Parseast.App (\n"
    "                                                   (Parseast.Id\n"
    "                                                      (Parseast.Str \"f\")),\n"
    "                                                   (Parseast.App (\n"
    "                                                      (Parseast.Id\n"
    "                                                         (Parseast.Str \"f\")),\n"
    "                                                      (Parseast.App (\n"
    "                                                         (Parseast.Id\n"
    "                                                            (Parseast.Str \"f\")),\n"
    "                                                         (Parseast.App (\n"
    "                                                            (Parseast.Id\n"
    "                                                               (Parseast.Str\n"
    "                                                                  \"f\")),\n"
    "                                                            (Parseast.App (\n"
    "                                                               (Parseast.Id\n"
    "                                                                  (Parseast.Str\n"
    "                                                                    \"f\")),\n"
    "                                                               (Parseast.App (\n"
    "                                                                  (Parseast.Id\n"
    "                                                                    (Parseast.Str\n"
    "                                                                    \"f\")),\n"
    "                                                                  (Parseast.App (\n"
    "                                                                    (Parseast.Id\n"
    "                                                                    (Parseast.Str\n"
    "                                                                    \"f\")),\n"
    "                                                                    (Parseast.App (\n"
    "                                                                    (Parseast.Id\n"
    "                                                                    (Parseast.Str\n"
    "                                                                    \"f\")),\n"
    "                                                                    (Parseast.App (\n"
    "                                                                    (Parseast.Id\n"
    "                                                                    (Parseast.Str\n"
    "                                                                    \"f\")),\n"
    "                                                                    (Parseast.App (\n"
    "                                                                    (Parseast.Id\n"
    "                                                                    (Parseast.Str\n"
    "                                                                    \"f\")),\n"
    "                                                                    (Parseast.Id\n"
    "                                                                    (Parseast.Str\n"
    "                                                                    \"x\"))))))\n"
    "                                                                    ))))\n"
    "                                                                  ))\n"
    "                                                               ))\n"
    "                                                            ))\n"
    "                                                         ))\n"
    "                                                      ))\n"
    "                                                   ))\n"
    "                                                ))\n"
    "                                             ))\n"
    "                                          ))\n"
    "                                       ))\n"
    "                                    ))\n"
    "                                 ))\n"
    "                              ))\n"
    "                           ))\n"
    "                        ))\n"
    "                     ))\n"
    "                  ))\n"
    "               ))\n"
    "            ))\n"
    "         ))\n"
    "      ))\n"
    "   ))";

TEST(Parseast, StructuralLayout) {
  // Built from the innermost node outwards: x comes first, and each turn makes the tree so far the
  // second part of a new App. After 26 turns there are 26 f's above one x, nested to the right,
  // which is the tree that kDeepApp spells out.
  Parseast deep = I("x");
  for (int i = 0; i < 26; ++i) deep = p_app(I("f"), deep);
  // Each nesting level indents by 3. The multi-part forms open two parentheses, one for the
  // constructor and one for the tuple of its parts, while Paren, Id and Str open one. In the
  // six-line Dec the closing "))" of Dec and PiArr stand on their own lines because their last
  // part was itself broken, whereas the inner App closes on the line of its last part. A name is
  // not split: the 70-letter one takes 6 blanks, 72 characters with its quotes and the closing
  // "))", so its line runs to 80 columns.
  std::vector<Case> cases = {
      {"paren", p_paren(I("x")), "(Parseast.Paren (Parseast.Id (Parseast.Str \"x\")))"},
      {"placeholder", U(), "(Parseast.Id Parseast.Placeholder)"},
      {"escapes", I("a\"b\\c"), "(Parseast.Id (Parseast.Str \"a\\\"b\\\\c\"))"},
      {"the worked example", p_app(I("f"), U()),
       "(Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
       "   (Parseast.Id Parseast.Placeholder)))"},
      {"six-line Dec", p_dec(I("c"), p_piarr(I("a"), p_app(I("f"), I("x")))),
       "(Parseast.Dec ((Parseast.Id (Parseast.Str \"c\")),\n"
       "   (Parseast.PiArr ((Parseast.Id (Parseast.Str \"a\")),\n"
       "      (Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
       "         (Parseast.Id (Parseast.Str \"x\"))))\n"
       "      ))\n"
       "   ))"},
      // The last hint is not yet measured when the queue fills the line, so it breaks although
      // "))" would have ended the second line exactly at column 78.
      {"PiT", p_pit(I("f"), I("longname"), I("x")),
       "(Parseast.PiT ((Parseast.Id (Parseast.Str \"f\")),\n"
       "   (Parseast.Id (Parseast.Str \"longname\")), (Parseast.Id (Parseast.Str \"x\"))\n"
       "   ))"},
      {"70-letter identifier", I(std::string(70, 'a')),
       "(Parseast.Id\n   (Parseast.Str\n      \"" + std::string(70, 'a') + "\"))"},
      {"26-deep App", deep, kDeepApp},
      {"every tuple form",
       p_dec2(p_decdefc(I("c"), I("a"), p_lamt(I("x"), I("a"), I("x"))),
              p_decdefi(I("d"), p_pint(U(), I("b")), p_lamnt(I("y"), I("y")))),
       "(Parseast.Dec2 (\n"
       "   (Parseast.DecDefC ((Parseast.Id (Parseast.Str \"c\")),\n"
       "      (Parseast.Id (Parseast.Str \"a\")),\n"
       "      (Parseast.LamT ((Parseast.Id (Parseast.Str \"x\")),\n"
       "         (Parseast.Id (Parseast.Str \"a\")), (Parseast.Id (Parseast.Str \"x\"))))\n"
       "      )),\n"
       "   (Parseast.DecDefI ((Parseast.Id (Parseast.Str \"d\")),\n"
       "      (Parseast.PiNT ((Parseast.Id Parseast.Placeholder),\n"
       "         (Parseast.Id (Parseast.Str \"b\")))),\n"
       "      (Parseast.LamNT ((Parseast.Id (Parseast.Str \"y\")),\n"
       "         (Parseast.Id (Parseast.Str \"y\"))))\n"
       "      ))\n"
       "   ))"},
  };
  for (const auto& c : cases) EXPECT_EQ(show_parseast(c.node), c.expected) << c.what;
}

// Measures the cap on the same 26-deep chain without relying on the long literal. Indents grow in
// steps of 3, so after 66 the next would be 69; a deepest indent of exactly 68 shows both that the
// chain gets far enough to reach the cap and that no line goes past it.
TEST(Parseast, LinesNeverIndentBeyond68) {
  Parseast deep = I("x");
  for (int i = 0; i < 26; ++i) deep = p_app(I("f"), deep);
  std::string out = show_parseast(deep);
  std::size_t deepest = 0, start = 0;
  while (start < out.size()) {
    // The last line has no newline after it, so find gives npos and min turns that into the end of
    // the text. The step to end + 1 then puts start past the size, which ends the loop.
    std::size_t end = std::min(out.find('\n', start), out.size());
    // The search starts at the line's first column, so the distance to the first character that is
    // no blank is the line's indent.
    deepest = std::max(deepest, out.find_first_not_of(' ', start) - start);
    start = end + 1;
  }
  EXPECT_EQ(deepest, 68u);
}

// Pins the punctuation of the source-like form. Dec2 puts ".\n" between its two parts, so the last
// declaration ends without a dot. Binders that carry a type print with a leading blank and inner
// blanks, as in " { x : a } b x"; those without one print tight, as in "{x} b". Parentheses come
// from Paren nodes: an arrow nested on the left prints as "a -> b -> c", so the text alone does
// not show the grouping. Quotes, backslashes and carriage returns come out raw, while
// show_parseast escapes the first two.
TEST(Parseast, Debugshow) {
  std::vector<Case> cases = {
      {"chain",
       p_dec2(p_dec(I("a"), I("type")),
              p_decdefi(I("c"), p_piarr(I("a"), I("a")), p_lamnt(I("x"), p_app(I("f"), I("x"))))),
       "a : type.\nc : a -> a = [x] f x"},
      {"PiT", p_pit(I("x"), I("a"), p_app(I("b"), I("x"))), " { x : a } b x"},
      {"PiNT", p_pint(I("x"), I("b")), "{x} b"},
      {"LamT", p_lamt(I("x"), I("a"), I("x")), " [ x : a ] x"},
      {"LamNT", p_lamnt(U(), I("x")), "[_] x"},
      {"App of Paren", p_app(I("f"), p_paren(p_app(I("g"), I("a")))), "f (g a)"},
      {"left arrow", p_piarr(p_piarr(I("a"), I("b")), I("c")), "a -> b -> c"},
      {"placeholder", U(), "_"},
      {"texts unquoted", I("a\"\\\r"), "a\"\\\r"},
      {"DecDefC", p_decdefc(I("c"), I("A"), I("M")), "c :: A = M"},
  };
  for (const auto& c : cases) EXPECT_EQ(debugshow(c.node), c.expected) << c.what;
}

TEST(Parseast, Equality) {
  // The two sides are built by separate calls, so this asks for equality of shape and content down
  // through nested nodes.
  EXPECT_EQ(p_app(I("f"), p_paren(U())), p_app(I("f"), p_paren(U())));
  // A placeholder differs from an identifier whose text happens to be an underscore.
  EXPECT_NE(p_app(I("f"), U()), p_app(I("f"), I("_")));
  // The parts are the same on both sides, so the kind of the node alone has to tell them apart.
  EXPECT_NE(p_pint(I("x"), I("b")), p_lamnt(I("x"), I("b")));
  // The difference sits in the second part, so a comparison that stopped after the first would
  // miss it.
  EXPECT_NE(p_dec(I("a"), I("b")), p_dec(I("a"), I("c")));
}

TEST(Parseast, DeepTreesPrintAndFreeWithoutRecursion) {
  // The trees are locals of the lambda, so their handles are also destroyed on the stack that
  // run_on_large_stack provides, not just printed there.
  run_on_large_stack([] {
    Parseast chain = p_dec(I("a"), I("b"));
    // Each turn puts the whole chain so far in the first part of a new Dec2, so the depth grows
    // along the left side, to a million levels.
    for (int i = 0; i < 1000000; ++i) chain = p_dec2(chain, p_dec(I("a"), I("b")));
    // The chain holds 1000001 declarations. Each prints as "a : b", 5 characters, and the ".\n"
    // between neighbours adds 2, which makes 7 per declaration less the 2 that the last one lacks:
    // 7000005.
    EXPECT_EQ(debugshow(chain).size(), 1000001u * 7 - 2);
    Parseast parens = I("x");
    for (int i = 0; i < 100000; ++i) parens = p_paren(parens);
    std::string shown = show_parseast(parens);
    // So many nested nodes cannot fit on one line, so the first break comes right after the
    // outermost constructor. The 17 characters are the 15 of "(Parseast.Paren", the newline and
    // the first blank of the next line's indent.
    EXPECT_EQ(shown.substr(0, 17), "(Parseast.Paren\n ");
    EXPECT_EQ(parens, parens);
  });
}

// As for the terms: Debug builds stop a read of fields that the node does not have.
#ifndef NDEBUG
TEST(ParseastDeathTest, WrongKindAccessIsCaught) {
  // The threadsafe style starts the test binary anew for each death check instead of going on from
  // a bare fork, which matters if other threads are running. The setup before a check is therefore
  // run again in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Parseast paren = p_paren(I("x"));
  // An Id carries a Pid and no child nodes, so index 0 is already past the end.
  EXPECT_DEATH((void)I("x").field(0), "Parseast::field past the node's fields");
  // Paren has one child, so 1 is the first index out of range.
  EXPECT_DEATH((void)paren.field(1), "Parseast::field past the node's fields");
  EXPECT_DEATH((void)paren.pid(), "Parseast::pid of a node that is no Id");
  // A default-constructed handle refers to no node, so even asking for its kind must stop the
  // program.
  EXPECT_DEATH((void)Parseast().kind(), "Parseast: an empty handle");
  // The matching reads still work: field 0 of the Paren is the Id, and its pid compares equal to
  // one made afresh from the same text.
  EXPECT_EQ(paren.field(0).pid(), Pid::str("x"));
}
#endif

}  // namespace
}  // namespace sigcheck
