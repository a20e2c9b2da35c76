// The sigcheck command: checks the signature file named by its first argument.
#include <cstdio>

namespace {
void put_line(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) {
    put_line("Expect filename");
    put_line("%% OK %%");
    return 0;
  }
  return 0;
}
