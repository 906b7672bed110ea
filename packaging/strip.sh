#!/bin/sh
# The installation's strip, as Debian's packaging strips a program: the symbols, and the compiler's
# .comment and .note sections, which only say what built it.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
