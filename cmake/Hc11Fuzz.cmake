# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz build (tests/fuzz/): every library and target compiled with clang for libFuzzer,
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any undefined behaviour
# stops the run, and with the standard library's own checks. With HC11_FUZZ_COVERAGE the
# same targets carry source-based coverage instead, to measure what the corpora reach.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "HC11_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
endif()

add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-fno-omit-frame-pointer)
if(HC11_FUZZ_COVERAGE)
  add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)
else()
  set(HC11_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${HC11_SANITIZERS} -fsanitize=fuzzer-no-link)
  add_link_options(${HC11_SANITIZERS})
endif()
