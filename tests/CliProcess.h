#pragma once
// Runs veltrane-cli as a separate process, as a designer's tooling or a player's shell would: the command's
// exit code, its standard output and its standard error.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/CliLocale.h"

struct CliProcess {
    int code = -1;
    std::string out;
    std::string err;

    // `command` is the whole shell command line; standard error goes through a file beside `errFile`.
    static CliProcess Run(const std::string& command, const std::filesystem::path& errFile) {
        CliProcess run;
        FILE* pipe = popen((command + " 2>'" + errFile.string() + "'").c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> buffer{};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(errFile);
        run.err.assign(std::istreambuf_iterator<char>(err), {});
        return run;
    }
};
