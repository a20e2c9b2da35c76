#pragma once
// The box-and-break formatter behind every structural printout of the front end: texts, boxes
// with an indentation and break hints go in; lines within a right margin of 78 come out, with
// no line indented by more than 68. One formatter serves one rendering.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace sigcheck {

class Formatter {
 public:
  static constexpr std::int64_t kMargin = 78;
  static constexpr std::int64_t kMaxIndent = 68;

  // A fresh formatter, holding only its outermost box (indentation 0, never closed).
  Formatter();

  // A piece of text that is never split; its length is its number of bytes.
  void text(std::string_view s);
  // Opens a box whose broken lines are indented by `indent` more than its opening column.
  void open_box(int indent);
  // Closes the innermost open box.
  void close_box();
  // Break hints in the innermost open box: a space hint is one blank, a cut hint nothing,
  // unless the line is broken there.
  void space();
  void cut();

  // Sends a format description: literal text with the directives "@[<k>" and "@[" (open a box
  // with indentation k or 0), "@]" (close), "@ " (space hint) and "@," (cut hint). Any other
  // "@" (another directive, an unclosed or non-numeric "@[<", a final "@") throws
  // std::invalid_argument before anything of the description past the fault is sent.
  void fmt(std::string_view description);

  // Closes the boxes still open, lays out everything received and returns the text (no final
  // line feed). The formatter is spent afterwards.
  std::string finish();

 private:
  enum class Kind : std::uint8_t { Text, Open, Close, Hint };
  struct Item {
    Kind kind;
    int indent;           // Open only
    std::int64_t length;  // a text's bytes, a hint's width, 0 otherwise
    std::int64_t size;    // kUnknown until measured (openings and hints)
    std::string text;     // Text only
  };
  struct Waiting {
    std::uint64_t index;  // absolute position of the item in the stream received
    std::int64_t r;       // R just before the item was received
    bool is_hint;
  };
  struct Box {
    bool broken;
    std::int64_t width;
  };

  void receive(Item item);
  void measure(const Waiting& w);
  void advance();
  void lay_out(const Item& x, std::int64_t z);
  void break_line(std::int64_t width);
  void blanks(std::int64_t w);

  std::deque<Item> queue_;
  std::uint64_t front_index_ = 0;  // absolute position of queue_.front()
  std::vector<Waiting> waiting_;
  std::vector<Box> boxes_;  // laid out and still open, innermost last
  int open_boxes_ = 0;      // received and not yet closed, the outermost box excluded
  std::int64_t space_left_ = kMargin;
  std::int64_t indent_ = 0;
  std::int64_t received_ = 0;  // R: total length received
  std::int64_t laid_out_ = 0;  // D: total length laid out
  bool line_start_ = true;
  std::string out_;
};

}  // namespace sigcheck
