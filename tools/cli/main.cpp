#include "tools/cli/Cli.h"

int main(int argc, char** argv) { return Cli::Main(argc, argv); }
