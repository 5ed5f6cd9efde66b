# What the browser build (Debian's emscripten, configured with emcmake; `make web-test`) sets up
# before any target is made: exceptions, node to run the test programs, and GoogleTest.
include_guard(GLOBAL)

# em++ catches no exception unless told so, at compile and at link time alike. Memory grows on
# demand: the tests read texts of a megabyte.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# Built for size (MinSizeRel, `make web`): -Oz rather than -Os, and the whole program optimised
# at the link (-flto, with the compiler's own LTO build of its libraries), which inlines and drops
# across files: about 47 KB less page. The tests run this very code.
add_compile_options($<$<CONFIG:MinSizeRel>:-Oz> $<$<CONFIG:MinSizeRel>:-flto>)
add_link_options($<$<CONFIG:MinSizeRel>:-Oz> $<$<CONFIG:MinSizeRel>:-flto>)
# No run-time type information: the browser's code asks no object its type (no dynamic_cast, no
# typeid), and what an exception is still comes with it, so a catch matches as before. Without
# it the WebAssembly loses the type names and descriptions of every class with virtual functions
# and of every std::function's callable: about 1.5 KB of each page gzipped.
add_compile_options(-fno-rtti)

# emscripten's JavaScript optimiser, run at the link, needs Debian's acorn module, which a node
# from elsewhere does not look for by itself.
set(LESSON_NODE_PATH /usr/share/nodejs CACHE PATH "Where emscripten's node modules are")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LESSON_NODE_PATH})

# The test programs run under node; its own fetch cannot load the .wasm beside the script from a
# file path, so it is switched off. (This replaces emcmake's choice of emulator, whose flag
# today's node refuses.)
find_program(LESSON_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LESSON_NODE} --no-experimental-fetch)

# GoogleTest is built here with em++, from the source Debian ships (package googletest), without
# threads (the test programs run on one). Defines GTest::gtest and GTest::gtest_main.
set(LESSON_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${LESSON_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)

# A test program of the core or a model, each of its cases a ctest test labelled `web`. The
# program reads its case tables straight from the disk (NODERAWFS) and ends with main's status.
function(lesson_add_web_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main lesson_warnings)
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS web)
endfunction()
