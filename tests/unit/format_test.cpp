/*
 * Checks the text a Formatter produces from boxes, break hints and plain text, and the errors it
 * raises on bad descriptions. Tests hand a callback to render, which runs it on a new Formatter
 * and returns the finished string to compare. Input arrives either as direct calls or as a
 * description parsed by fmt, and the two must lay out alike. The malformed cases drive a Formatter
 * directly because they expect an exception instead of output. The last tests stress nesting,
 * first the indentation cap and then sheer depth.
 */
#include "format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sigcheck {
namespace {

std::string render(const std::function<void(Formatter&)>& send) {
  Formatter f;
  send(f);
  return f.finish();
}

struct Case {
  const char* what;
  std::function<void(Formatter&)> send;
  std::string expected;
};

TEST(Formatter, Layouts) {
  // Declared before the table because the worked example's callback captures it by reference, so
  // it must live until the loop below has run.
  const std::string f_field = "(@[<2>Parseast.Id@ (@[<2>Parseast.Str@ \"f\"@])@])";
  std::vector<Case> cases = {
      {"nothing", [](Formatter&) {}, ""},
      {"hints in a fitting box are blanks and nothing",
       [](Formatter& f) { f.fmt("@[<2>a@ b@,c@]"); }, "a bc"},
      {"a box left open is closed at the finish", [](Formatter& f) { f.fmt("@[<2>x@ y"); }, "x y"},
      {"a closing without an open box is ignored", [](Formatter& f) { f.fmt("a@]@]b"); }, "ab"},
      {"77 characters stay on one line",
       [](Formatter& f) {
         f.fmt("@[<2>");
         f.text(std::string(38, 'a'));
         f.space();
         f.text(std::string(38, 'b'));
         f.close_box();
       },
       std::string(38, 'a') + " " + std::string(38, 'b')},
      {"a broken box indents its continuation lines by 2 from its column",
       [](Formatter& f) {
         f.text("((");
         // The box opens at column 2, after the two parentheses, and the flat line would take 2 +
         // 40 + 1 + 40 = 83 columns. The continuation therefore starts at 2 + 2 = 4 blanks.
         f.open_box(2);
         f.text(std::string(40, 'a'));
         f.space();
         f.text(std::string(40, 'b'));
         f.close_box();
       },
       "((" + std::string(40, 'a') + "\n    " + std::string(40, 'b')},
      {"an indentation-0 box continues at its own column",
       [](Formatter& f) {
         f.text("(");
         f.open_box(0);
         f.text(std::string(40, 'a'));
         f.space();
         f.text(std::string(40, 'b'));
         f.close_box();
       },
       "(" + std::string(40, 'a') + "\n " + std::string(40, 'b')},
      {"a text is never split and overruns the margin",
       [](Formatter& f) {
         f.open_box(2);
         f.text(std::string(90, 'a'));
         f.space();
         f.text("b");
         f.close_box();
       },
       std::string(90, 'a') + "\n  b"},
      {"a hint right after a line break prints its blanks",
       [](Formatter& f) {
         f.open_box(2);
         f.text(std::string(77, 'a'));
         f.space();
         // The first hint breaks the line and indents by 2. This second one then adds its own
         // blank, so b follows 3 blanks.
         f.space();
         f.text("b");
         f.close_box();
       },
       std::string(77, 'a') + "\n   b"},
      // The worked example: App (Id (Str "f"), Id Placeholder), 85 characters flat.
      {"worked example",
       [&](Formatter& f) {
         // The outer box opens at column 1, so its continuation has 1 + 2 = 3 blanks. The first
         // field and its comma end at column 48, and the 36 characters left after the blank do not
         // fit, so the hint after that comma is the one that breaks.
         f.fmt("(@[<2>Parseast.App (@," + f_field + ",@ (@[<2>Parseast.Id@ " +
               "Parseast.Placeholder@])@,))@]");
       },
       "(Parseast.App ((Parseast.Id (Parseast.Str \"f\")),\n"
       "   (Parseast.Id Parseast.Placeholder)))"},
  };
  for (const auto& c : cases) EXPECT_EQ(render(c.send), c.expected) << c.what;
}

TEST(Formatter, DirectivesAreItems) {
  // The same items sent one by one and as a description lay out alike.
  auto by_calls = render([](Formatter& f) {
    f.text("(");
    f.open_box(2);
    f.text("Parse.SP");
    f.space();
    // On the continuation line, 3 blanks and 75 characters reach column 78. The closing
    // parenthesis still follows on that line, as no hint stands before it.
    f.text(std::string(75, 'x'));
    f.close_box();
    f.text(")");
  });
  auto by_desc =
      render([](Formatter& f) { f.fmt("(@[<2>Parse.SP@ " + std::string(75, 'x') + "@])"); });
  // Pins the layout to a literal first, so that the comparison below cannot pass with both forms
  // wrong in the same way.
  EXPECT_EQ(by_calls, "(Parse.SP\n   " + std::string(75, 'x') + ")");
  EXPECT_EQ(by_desc, by_calls);
  // Indentations of more than one digit are read whole.
  EXPECT_EQ(render([](Formatter& f) { f.fmt("@[<12>" + std::string(80, 'a') + "@ b@]"); }),
            std::string(80, 'a') + "\n            b");
}

// A malformed description is a fault of the printer that sent it: fmt throws and reads nothing
// past the description's end. Each one is copied into a buffer of exactly its length, so that
// AddressSanitizer would see a read beyond it.
TEST(Formatter, MalformedDescriptionsThrow) {
  struct Bad {
    const char* description;
    const char* reason;
  };
  const std::vector<Bad> bad = {
      {"@[<", "\"@[<\" without a closing '>'"},
      {"(@[<2", "\"@[<\" without a closing '>'"},
      {"a@[<2 b@]", "\"@[<\" without a closing '>'"},
      {"@[<>x", "no indentation between '<' and '>'"},
      {"@[<x>", "an indentation that is not a number"},
      {"@[<-1>", "an indentation that is not a number"},
      {"@[< 2>", "an indentation that is not a number"},
      {"@[<79>", "an indentation beyond the margin"},
      {"@[<99999999999999999999>", "an indentation beyond the margin"},
      {"a@x", "an unknown directive"},
      {"@@", "an unknown directive"},
      {"ab@", "'@' at the end"},
  };
  for (const Bad& b : bad) {
    // The view's length leaves out the terminating null, so the copy has none to stop a parser
    // that runs too far.
    std::string_view d(b.description);
    auto exact = std::make_unique<char[]>(d.size());
    std::copy(d.begin(), d.end(), exact.get());
    Formatter f;
    try {
      f.fmt(std::string_view(exact.get(), d.size()));
      ADD_FAILURE() << "accepted " << d;
    } catch (const std::invalid_argument& e) {
      // Looks for the reason as a substring, so the message may carry more text around it.
      EXPECT_NE(std::string(e.what()).find(b.reason), std::string::npos) << d << ": " << e.what();
    }
  }
  // The edges of what is accepted.
  EXPECT_EQ(render([](Formatter& f) { f.fmt("@[<78>a@ b@]@[<0>c@]"); }), "a bc");
  EXPECT_EQ(render([](Formatter& f) { f.fmt("@[<02>a@]"); }), "a");
}

TEST(Formatter, IndentationIsCappedAt68) {
  // Boxes opened further and further right: continuation lines never start beyond column 68,
  // and a box is not opened beyond it without breaking the line first.
  std::string out = render([](Formatter& f) {
    for (int i = 0; i < 60; ++i) f.fmt("(@[<2>node@ ");
    f.text("leaf");
    for (int i = 0; i < 60; ++i) f.fmt("@])");
  });
  std::size_t max_indent = 0, start = 0;
  while (start <= out.size()) {
    std::size_t end = out.find('\n', start);
    // The last line has no newline. Ending it at the string's size puts start past that size and
    // stops the loop.
    if (end == std::string::npos) end = out.size();
    std::size_t blanks = out.find_first_not_of(' ', start) - start;
    max_indent = std::max(max_indent, blanks);
    start = end + 1;
  }
  // Equality also proves that the nesting is deep enough to reach the cap, which an upper bound
  // alone would not show.
  EXPECT_EQ(max_indent, 68u);
}

TEST(Formatter, DeepNestingIsNotRecursive) {
  std::string out = render([](Formatter& f) {
    for (int i = 0; i < 200000; ++i) f.fmt("(@[<2>n@,");
    for (int i = 0; i < 200000; ++i) f.fmt("@,)@]");
  });
  // No other text sent contains an n, so the count shows that no level was lost.
  EXPECT_EQ(std::count(out.begin(), out.end(), 'n'), 200000);
}

}  // namespace
}  // namespace sigcheck
