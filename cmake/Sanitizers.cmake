# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build.
# The same checks for GCC and clang (the fuzz build, cmake/Fuzz.cmake, uses
# them too): float-cast-overflow is part of clang's -fsanitize=undefined but
# not of GCC's, and GCC's -fno-sanitize-recover=undefined does not cover it.
set(GATREL_SANITIZER_CHECKS address,undefined,float-cast-overflow)
set(GATREL_FATAL_CHECKS undefined,float-cast-overflow)
if(GATREL_SANITIZE)
  add_compile_options(-fsanitize=${GATREL_SANITIZER_CHECKS} -fno-omit-frame-pointer
                      -fno-sanitize-recover=${GATREL_FATAL_CHECKS})
  add_link_options(-fsanitize=${GATREL_SANITIZER_CHECKS})
endif()
