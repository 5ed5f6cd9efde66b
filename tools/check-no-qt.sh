#!/bin/sh
# Fails when any of the given binaries needs a Qt library: the core and the models are Qt-free.
status=0
for binary in "$@"; do
  if readelf -d "$binary" | grep -i 'NEEDED.*libQt'; then
    echo "$binary links Qt" >&2
    status=1
  fi
done
exit $status
