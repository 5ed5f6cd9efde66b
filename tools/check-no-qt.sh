#!/bin/sh
# Fails when any of the given binaries needs a Qt library: the core and the models are Qt-free.
# A binary that cannot be read fails too, and so does a call with none.
if [ $# -eq 0 ]; then
  echo "usage: check-no-qt.sh BINARY..." >&2
  exit 2
fi
status=0
for binary in "$@"; do
  if ! dynamic=$(readelf -d "$binary"); then
    echo "$binary: not readable as an ELF binary" >&2
    status=1
  elif printf '%s\n' "$dynamic" | grep -i 'NEEDED.*libQt'; then
    echo "$binary links Qt" >&2
    status=1
  fi
done
exit $status
