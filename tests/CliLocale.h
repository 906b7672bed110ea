#pragma once
// veltrane-cli speaks the system locale's language when neither --lang nor the saved game chooses one, and
// the tests compare its Chinese: every test program that runs it (as a process or in its own) starts from
// a locale that asks for no language. A test of the locale sets its own on the command line.
#include <stdlib.h>

inline const bool kCliLocaleCleared = [] {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "C.UTF-8", 1);
    return true;
}();
