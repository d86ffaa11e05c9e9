# Warning flags for the project's own targets (not for the libraries it calls).
function(gatrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(GATREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
