// The sigcheck command: checks the signature file named by its first argument.
#include "start.h"

int main(int argc, char** argv) { return sigcheck::run_main(argc, argv); }
