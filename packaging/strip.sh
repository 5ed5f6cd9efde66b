#!/bin/sh
# The strip the package's install step calls (CMAKE_STRIP in packaging/build-deb.sh): like
# Debian's dh_strip for programs, it also drops the compiler's .comment and .note sections.
exec strip --remove-section=.comment --remove-section=.note "$@"
