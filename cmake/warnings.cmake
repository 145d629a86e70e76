# Compiler settings shared by every target of the project.
add_compile_options(
  -Wall -Wextra -Wconversion -Wno-sign-conversion
  -ffp-contract=off -fno-fast-math
)
if(TES_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(TES_FUZZ)
  # The fuzz build: all code carries libFuzzer's coverage instrumentation, so that a fuzz
  # target sees the libraries it tests; only the fuzz targets link libFuzzer itself
  # (tes_add_fuzzer). In the other programs the sanitizer run-time answers the
  # instrumentation's calls.
  if(NOT TES_SANITIZE)
    message(FATAL_ERROR "TES_FUZZ needs TES_SANITIZE (the sanitizer run-time)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
