// The sigcheck command: checks the signature file named by its first argument.
#include <csignal>

#include "start.h"

int main(int argc, char** argv) {
  // A reader that goes away (`sigcheck big.sig | head`) must end the run with the report of a
  // failed write, not kill it silently: with SIGPIPE ignored the write fails with EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  return sigcheck::run_main(argc, argv);
}
