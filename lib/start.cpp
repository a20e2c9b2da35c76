#include "start.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "ast.h"
#include "elaborate.h"
#include "failure.h"
#include "lexer.h"
#include "parse.h"
#include "stack.h"
#include "token.h"
#include "type_reconstruct.h"

namespace sigcheck {

void put_line(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string read_file(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw SysError(path + ": " + std::strerror(errno));
  std::string text;
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  // Reading a directory opens fine and fails on the first read.
  int err = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (err) throw SysError(path + ": " + std::strerror(err));
  return text;
}

std::string check_text(const std::string& text) {
  // Each stage's input is freed as soon as the next stage has it, so the tokens and the parse
  // tree do not stay for the check, nor the elaborated signature for the printing.
  Signature sig;
  {
    Parseast tree = rawparse(lex_string(text));
    sig = elaborateDec(tree);
  }
  Signature checked = typecheckSig(sig);
  sig = Signature();
  return ds_decl(checked);
}

std::string process_single_file(const std::string& path) {
  try {
    return check_text(read_file(path));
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
  run_on_large_stack([&] {
    try {
      if (argc >= 2) {
        std::string out = process_single_file(argv[1]);
        put_line(out);
      } else {
        put_line("Expect filename");
      }
      put_line("%% OK %%");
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
  });
  if (error.empty()) return 0;
  report(error);
  return 2;
}

}  // namespace sigcheck
