#include "format.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sigcheck {

namespace {
constexpr std::int64_t kUnknown = -1;
// Larger than any space left on a line; also the value R takes at the finish.
constexpr std::int64_t kInfinity = std::int64_t{1} << 50;
}  // namespace

Formatter::Formatter() {
  // The outermost box is received like any opening but is never put on the waiting list, so it
  // is laid out broken (with width 78) by the first advance that finds the line full.
  queue_.push_back(Item{Kind::Open, 0, 0, kUnknown, {}});
}

void Formatter::text(std::string_view s) {
  auto len = static_cast<std::int64_t>(s.size());
  receive(Item{Kind::Text, 0, len, len, std::string(s)});
  received_ += len;
  advance();
}

void Formatter::open_box(int indent) {
  waiting_.push_back(Waiting{front_index_ + queue_.size(), received_, false});
  receive(Item{Kind::Open, indent, 0, kUnknown, {}});
  ++open_boxes_;
}

void Formatter::close_box() {
  if (open_boxes_ == 0) return;  // the outermost box stays open
  --open_boxes_;
  receive(Item{Kind::Close, 0, 0, 0, {}});
  if (!waiting_.empty() && waiting_.back().is_hint) {
    measure(waiting_.back());
    waiting_.pop_back();
  }
  if (!waiting_.empty() && !waiting_.back().is_hint) {
    measure(waiting_.back());
    waiting_.pop_back();
  }
}

void Formatter::space() {
  std::int64_t before = received_;
  std::uint64_t index = front_index_ + queue_.size();
  receive(Item{Kind::Hint, 0, 1, kUnknown, {}});
  received_ += 1;
  if (!waiting_.empty() && waiting_.back().is_hint) {
    measure(waiting_.back());
    waiting_.pop_back();
  }
  waiting_.push_back(Waiting{index, before, true});
}

void Formatter::cut() {
  std::uint64_t index = front_index_ + queue_.size();
  receive(Item{Kind::Hint, 0, 0, kUnknown, {}});
  if (!waiting_.empty() && waiting_.back().is_hint) {
    measure(waiting_.back());
    waiting_.pop_back();
  }
  waiting_.push_back(Waiting{index, received_, true});
}

namespace {

// The descriptions are literals of the printers, so a malformed one is a fault of the program,
// not of the input: it is reported as such instead of being read past its end.
[[noreturn]] void malformed(std::string_view d, std::size_t at, const char* what) {
  throw std::invalid_argument("malformed format description \"" + std::string(d) + "\" at byte " +
                              std::to_string(at) + ": " + what);
}

}  // namespace

void Formatter::fmt(std::string_view d) {
  std::size_t i = 0, run = 0;
  auto flush = [&](std::size_t end) {
    if (end > run) text(d.substr(run, end - run));
  };
  while (i < d.size()) {
    if (d[i] != '@') {
      ++i;
      continue;
    }
    if (i + 1 >= d.size()) malformed(d, i, "'@' at the end");
    flush(i);
    std::size_t at = i;
    char c = d[i + 1];
    i += 2;
    if (c == '[') {
      int indent = 0;
      if (i < d.size() && d[i] == '<') {
        std::size_t close = d.find('>', i);
        if (close == std::string_view::npos) malformed(d, at, "\"@[<\" without a closing '>'");
        if (close == i + 1) malformed(d, at, "no indentation between '<' and '>'");
        for (std::size_t j = i + 1; j < close; ++j) {
          if (d[j] < '0' || d[j] > '9') malformed(d, at, "an indentation that is not a number");
          indent = indent * 10 + (d[j] - '0');
          if (indent > kMargin) malformed(d, at, "an indentation beyond the margin");
        }
        i = close + 1;
      }
      open_box(indent);
    } else if (c == ']') {
      close_box();
    } else if (c == ' ') {
      space();
    } else if (c == ',') {
      cut();
    } else {
      malformed(d, at, "an unknown directive");
    }
    run = i;
  }
  flush(d.size());
}

std::string Formatter::finish() {
  while (open_boxes_ > 0) close_box();
  received_ = kInfinity;
  advance();
  return std::move(out_);
}

void Formatter::receive(Item item) { queue_.push_back(std::move(item)); }

void Formatter::measure(const Waiting& w) {
  // An item already laid out keeps the size it was laid out with.
  if (w.index < front_index_) return;
  queue_[w.index - front_index_].size = received_ - w.r;
}

void Formatter::advance() {
  while (!queue_.empty()) {
    const Item& x = queue_.front();
    std::int64_t z;
    if (x.size != kUnknown) {
      z = x.size;
    } else if (received_ - laid_out_ >= space_left_) {
      z = kInfinity;
    } else {
      return;
    }
    lay_out(x, z);
    laid_out_ += x.length;
    queue_.pop_front();
    ++front_index_;
  }
}

void Formatter::lay_out(const Item& x, std::int64_t z) {
  switch (x.kind) {
    case Kind::Text:
      out_ += x.text;
      space_left_ -= x.length;
      line_start_ = false;
      return;
    case Kind::Open: {
      // A box may not open beyond the maximum indentation: move to a new line first.
      if (kMargin - space_left_ > kMaxIndent && !boxes_.empty() && boxes_.back().broken &&
          boxes_.back().width > space_left_) {
        break_line(boxes_.back().width);
      }
      boxes_.push_back(Box{z > space_left_, space_left_ - x.indent});
      return;
    }
    case Kind::Close:
      if (!boxes_.empty()) boxes_.pop_back();
      return;
    case Kind::Hint: {
      if (boxes_.empty() || !boxes_.back().broken || line_start_) {
        blanks(x.length);
        return;
      }
      std::int64_t width = boxes_.back().width;
      // Break when the material up to the next hint does not fit, or when the current line
      // starts further right than this box's own continuation lines would.
      if (z > space_left_ || indent_ > kMargin - width) {
        break_line(width);
      } else {
        blanks(x.length);
      }
      return;
    }
  }
}

void Formatter::break_line(std::int64_t width) {
  out_ += '\n';
  indent_ = std::min(kMaxIndent, kMargin - width);
  out_.append(static_cast<std::size_t>(std::max<std::int64_t>(indent_, 0)), ' ');
  space_left_ = kMargin - indent_;
  line_start_ = true;
}

void Formatter::blanks(std::int64_t w) {
  out_.append(static_cast<std::size_t>(w), ' ');
  space_left_ -= w;
}

}  // namespace sigcheck
