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
  auto tokens = lex_string(text);
  auto tree = rawparse(tokens);
  Signature sig = elaborateDec(tree);
  Signature checked = typecheckSig(sig);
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

// The error in the parenthesised form of the report's third line. Texts are quoted with the
// same escapes the front end uses, so any byte of a path shows unambiguously.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\b':
        out += "\\b";
        break;
      default:
        if (c >= 32 && c <= 126) {
          out += static_cast<char>(c);
        } else {
          char esc[5];
          std::snprintf(esc, sizeof esc, "\\%03u", c);
          out += esc;
        }
    }
  }
  return out + "\"";
}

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
      error = "(Failure " + quoted(f.message()) + ")";
    } catch (const SysError& e) {
      error = "(Sys_error " + quoted(e.text()) + ")";
    } catch (const ResourceError& e) {
      error = "(Resource_error " + quoted(e.what()) + ")";
    } catch (const std::bad_alloc&) {
      error = "Out_of_memory";
    } catch (const std::exception& e) {
      error = "(Error " + quoted(e.what()) + ")";
    }
  });
  if (error.empty()) return 0;
  report(error);
  return 2;
}

}  // namespace sigcheck
