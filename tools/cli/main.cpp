#include "tools/cli/Cli.h"
#include "core/Singleton.h"

int main(int argc, char** argv) {
    const SingletonsTeardown teardown;  // the managers go before the statics they use
    return Cli::Main(argc, argv);
}
