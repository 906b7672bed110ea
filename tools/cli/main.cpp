#include <CLI/CLI.hpp>

#include "core/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"veltrane-cli: the game's rules on the saved store, without a window"};
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
