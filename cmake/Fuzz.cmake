# The fuzz build (GATREL_FUZZ=ON, clang only: GCC has no libFuzzer). Every
# target is compiled with libFuzzer's coverage and the test build's sanitizer
# checks (cmake/Sanitizers.cmake); the fuzz targets of fuzz/ link libFuzzer's
# main. scripts/fuzz configures it in build/fuzz. The one check clang has
# beyond GCC's is -fsanitize=function (a call through a pointer to another
# function type), which GCC cannot do.
if(NOT GATREL_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "GATREL_FUZZ needs clang: CC=clang CXX=clang++ cmake -DGATREL_FUZZ=ON ...")
endif()
if(GATREL_SANITIZE)
  message(FATAL_ERROR "GATREL_FUZZ brings the sanitizers itself; leave GATREL_SANITIZE off")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,${GATREL_SANITIZER_CHECKS} -fno-omit-frame-pointer
                    -fno-sanitize-recover=${GATREL_FATAL_CHECKS})
add_link_options(-fsanitize=${GATREL_SANITIZER_CHECKS})
