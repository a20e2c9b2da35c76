#include "start.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "ast.h"
#include "elaborate.h"
#include "failure.h"
#include "flags.h"
#include "lexer.h"
#include "parse.h"
#include "run.h"
#include "stack.h"
#include "token.h"
#include "type_reconstruct.h"
#include "uid.h"

namespace sigcheck {

std::string read_file(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw SysError(path + ": " + std::strerror(errno));
  // Read straight into the text, so no buffer lives on the stack of whichever thread reads.
  constexpr std::size_t kChunk = std::size_t{1} << 16;
  std::string text;
  std::size_t n;
  do {
    std::size_t at = text.size();
    text.resize(at + kChunk);
    n = std::fread(text.data() + at, 1, kChunk, f);
    text.resize(at + n);
  } while (n > 0);
  // Reading a directory opens fine and fails on the first read.
  int err = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (err) throw SysError(path + ": " + std::strerror(err));
  return text;
}

namespace {

// The tokens of the text. Fresh names must not take the texts of the input's own identifiers,
// so the input's "z_N" and "u_N" texts are reserved here (the run starts with none).
std::vector<Token> lex_and_reserve(const std::string& text) {
  std::vector<Token> tokens = lex_string(text);
  for (const Token& t : tokens) {
    if (t.is(TokKind::ID)) reserve_name(t.text.str());
  }
  return tokens;
}

}  // namespace

std::string check_text(const std::string& text, bool ends_with_process) {
  // A run of its own: texts, nodes, counters and contexts start afresh and are gone when the
  // text is checked; only the printed signature (or the failure's message) leaves it.
  FreshRun run;
  if (ends_with_process) run.ends_with_process();
  // Each stage's input is freed as soon as the next stage has it, so the tokens and the parse
  // tree do not stay for the check, nor the elaborated signature for the printing.
  Signature sig;
  {
    Parseast tree = rawparse(lex_and_reserve(text));
    sig = elaborateDec(tree);
  }
  Signature checked = typecheckSig(sig);
  sig = Signature();
  return ds_decl(checked);
}

std::string process_single_file(const std::string& path) {
  try {
    return check_text(read_file(path), true);
  } catch (const Failure& f) {
    put_line("FAILED: " + f.message());
    throw Failure("exception printed");
  }
}

namespace {

void report(const std::string& error) {
  std::fflush(stdout);
  std::string text = "Uncaught exception:\n  \n  " + error + "\n\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

int run_main(int argc, char** argv) {
  std::string error;
  auto describe = [&](auto&& body) {
    try {
      body();
    } catch (const Failure& f) {
      error = "(Failure " + quote_text(f.message()) + ")";
    } catch (const SysError& e) {
      error = "(Sys_error " + quote_text(e.text()) + ")";
    } catch (const ResourceError& e) {
      error = "(Resource_error " + quote_text(e.what()) + ")";
    } catch (const std::bad_alloc&) {
      error = "Out_of_memory";
    } catch (const std::exception& e) {
      error = "(Error " + quote_text(e.what()) + ")";
    }
  };
  // The outer catch takes what happens before the checker's thread runs: no stack for it.
  describe([&] {
    run_on_large_stack([&] {
      describe([&] {
        if (argc >= 2) {
          std::string out = process_single_file(argv[1]);
          put_line(out);
        } else {
          put_line("Expect filename");
        }
        put_line("%% OK %%");
      });
    });
  });
  if (error.empty()) return 0;
  report(error);
  return 2;
}

}  // namespace sigcheck
