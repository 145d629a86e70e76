# How the suite's programs and modules (what lands in the programs' folder, bin/) are
# linked. Each carries its own copy of the C++ run-time and of libgcc
# (-static-libstdc++ -static-libgcc), so that a program's start neither maps nor
# relocates libstdc++ and libgcc_s: their symbol look-ups were a good part of the start
# of every run, and a batch pays the start for every position. The modules keep their
# copies to themselves (--exclude-libs) and meet the programs through C tables and the
# display's interface, whose texts are allocated and freed through the one malloc of
# the C library. Tests and benchmarks keep the shared run-time (the benchmarks link the
# shared Google Benchmark, a C++ library); so do the sanitizer builds, whose run-time
# takes the place of the C++ run-time's operator new and delete.
set(_programs_folder ${CMAKE_BINARY_DIR}/bin)
if(NOT TES_SANITIZE)
  set(_in_programs_folder
      "$<OR:$<STREQUAL:$<TARGET_PROPERTY:RUNTIME_OUTPUT_DIRECTORY>,${_programs_folder}>,$<STREQUAL:$<TARGET_PROPERTY:LIBRARY_OUTPUT_DIRECTORY>,${_programs_folder}>>")
  add_link_options("$<${_in_programs_folder}:-static-libstdc++>" "$<${_in_programs_folder}:-static-libgcc>")
  add_link_options("$<$<AND:${_in_programs_folder},$<STREQUAL:$<TARGET_PROPERTY:TYPE>,MODULE_LIBRARY>>:LINKER:--exclude-libs,ALL>")
endif()
