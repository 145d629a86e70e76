# Helpers for unit tests, benchmarks and fuzz targets.
include(GoogleTest)
enable_testing()

# tes_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(tes_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
endfunction()

# tes_add_benchmark(NAME SOURCES a.cpp LIBS lib1)
function(tes_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# tes_add_fuzzer(NAME SOURCES a.cpp LIBS lib1 [SEEDS KIND:WHERE:GLOB ...])
# Built only with TES_FUZZ (clang). Only the harness links libFuzzer (-fsanitize=fuzzer);
# the libraries it tests are built with -fsanitize=fuzzer-no-link (cmake/warnings.cmake),
# so that the fuzzer sees their coverage. The seeds come from the demo installation that
# the test fuzz.installation makes (see cmake/fuzz_run.sh for the SEEDS forms). A CTest
# entry runs the target for 20 seconds; `./tes fuzz SECONDS` runs every target longer,
# with the same seeds (from fuzz/NAME.seedspec).
set(TES_FUZZ_HOME ${CMAKE_BINARY_DIR}/fuzz/home)
function(tes_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;SEEDS" ${ARGN})
  if(NOT TES_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  list(JOIN F_SEEDS "\n" _seed_lines)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.seedspec "${_seed_lines}\n")
  add_test(NAME fuzz.${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/fuzz_run.sh $<TARGET_FILE:${name}> 20
                   ${TES_FUZZ_HOME} ${PROJECT_SOURCE_DIR} ${F_SEEDS})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED fuzz_home)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt.
macro(tes_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_c IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_c} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endmacro()

# tes_add_library(NAME [LIBS ...]): a static library of the *.cpp files of the current
# folder (an interface library while the folder has none yet). Headers are included
# as "rt/chars.h", "sys/paths.h", "incl/maske.h", "framework/screen/..." and so on.
function(tes_add_library name)
  cmake_parse_arguments(L "" "" "LIBS;SOURCES" ${ARGN})
  if(NOT L_SOURCES)
    file(GLOB L_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(L_SOURCES)
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()
