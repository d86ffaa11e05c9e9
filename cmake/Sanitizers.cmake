# GATREL_SANITIZE chooses the sanitizers of every target of the build:
#   OFF     none
#   ON      AddressSanitizer and UndefinedBehaviorSanitizer (./test)
#   thread  ThreadSanitizer (scripts/tsan), which cannot run with the others
# Any other value fails the configure, so that a misspelt choice never builds
# without the checks it meant.
set_property(CACHE GATREL_SANITIZE PROPERTY STRINGS OFF ON thread)
string(TOUPPER "${GATREL_SANITIZE}" gatrel_sanitize)
if(gatrel_sanitize STREQUAL "THREAD")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(gatrel_sanitize MATCHES "^(ON|TRUE|YES|Y|1)$")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT gatrel_sanitize MATCHES "^(OFF|FALSE|NO|N|0|)$")
  message(FATAL_ERROR "GATREL_SANITIZE is \"${GATREL_SANITIZE}\": use OFF, ON or thread")
endif()
