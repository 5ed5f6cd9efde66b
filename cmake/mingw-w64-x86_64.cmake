# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread and Qt need). Used for Qt itself (tools/build-qt-windows.sh) and, chain-loaded by
# Qt's own toolchain file, for the programs (tools/build-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LESSON_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LESSON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LESSON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LESSON_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${LESSON_MINGW_TRIPLE}-ar)
set(CMAKE_RANLIB ${LESSON_MINGW_TRIPLE}-ranlib)

# Libraries and headers come from the mingw tree (and the prefixes added to the root path, such as
# the cross-built Qt); programs run during the build are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LESSON_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
