#!/bin/sh
# Fails when a Windows program imports a DLL that is not part of every Windows (such as the
# mingw runtime's libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll, or a Qt DLL): each
# program must run as the one file it is. Also when it would open a console window (not the
# Windows GUI subsystem) or still has its symbols (not stripped).
#   tools/check-windows-binaries.sh OBJDUMP PROGRAM.exe...
set -eu
objdump=$1
shift
# The system DLLs a static Qt Widgets program may use: msvcrt.dll is the C runtime of Windows,
# the api-ms-win-* names are API sets Windows 10 resolves itself.
system_dlls="advapi32.dll authz.dll comdlg32.dll d3d9.dll d3d11.dll dwmapi.dll dwrite.dll dxgi.dll
 gdi32.dll imm32.dll kernel32.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll setupapi.dll
 shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
 ws2_32.dll wtsapi32.dll api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-l1-1-0.dll
 api-ms-win-core-winrt-string-l1-1-0.dll"
system_dlls=" $(echo $system_dlls) "
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  echo "$program imports:" $imports
  if ! "$objdump" -p "$program" | grep -q '^Subsystem.*(Windows GUI)'; then
    echo "$program is not a Windows GUI program: it opens a console window" >&2
    status=1
  fi
  if ! "$objdump" -p "$program" | grep -q '^[[:space:]]*symbols stripped$' ||
    "$objdump" -h "$program" | grep -q '\.debug_'; then
    echo "$program is not stripped" >&2
    status=1
  fi
  for dll in $imports; do
    case "$system_dlls" in
      *" $dll "*) ;;
      *) echo "$program imports $dll, which is not a Windows system DLL" >&2; status=1 ;;
    esac
  done
done
exit $status
