# Replays each fuzz target's committed corpus in the main build: the target's
# LLVMFuzzerTestOneInput is linked with g++ to regression_main.cpp, which
# feeds it every corpus file once. Included from tests/CMakeLists.txt.
set(GATREL_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

# gatrel_fuzz_regression(<target> [extra sources...]) expects
# fuzz/<target>/<target>_fuzzer.cpp and fuzz/corpus/<target>/, and adds the
# test fuzz_regression.<target>.
function(gatrel_fuzz_regression target)
  set(program ${target}_fuzz_regression)
  add_executable(${program}
    ${GATREL_FUZZ_DIR}/regression_main.cpp
    ${GATREL_FUZZ_DIR}/${target}/${target}_fuzzer.cpp
    ${ARGN})
  target_include_directories(${program} PRIVATE ${GATREL_FUZZ_DIR}/.. ${GATREL_FUZZ_DIR}/../platform/src)
  target_link_libraries(${program} PRIVATE skinui platform platform_testing)
  gatrel_warnings(${program})
  add_test(NAME fuzz_regression.${target} COMMAND ${program} ${GATREL_FUZZ_DIR}/corpus/${target})
  set_tests_properties(fuzz_regression.${target} PROPERTIES LABELS headless TIMEOUT 300)
endfunction()

gatrel_fuzz_regression(xml)
gatrel_fuzz_regression(archive)
gatrel_fuzz_regression(image)
gatrel_fuzz_regression(text)
gatrel_fuzz_regression(layout)
