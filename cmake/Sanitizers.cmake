# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build when BV_SANITIZE is on.

# The leak checker of this compiler's runtime guesses where the thread-local block of a library
# loaded later by dlopen begins; when glibc's heap block for it happens to start 16 bytes into a
# page, it takes the bytes before it for an old glibc header, records a wild range and crashes
# scanning it ("Tracer caught signal 11"). Mesa's software renderer loads LLVM that way. A
# sanitized program that draws with OpenGL therefore loads that LLVM at start, where its
# thread-locals are part of the static block the checker reads correctly. Sets `out` to the list of
# linker options that do it, empty where the driver loads no LLVM.
function(bv_mesa_llvm_at_start_flags out)
  set(flags "")
  file(GLOB driver /usr/lib/*/dri/swrast_dri.so)
  if(driver)
    list(GET driver 0 driver)
    execute_process(COMMAND ldd "${driver}" OUTPUT_VARIABLE libraries ERROR_QUIET)
    string(REGEX MATCH "libLLVM[^ \t]* => ([^ \t]+)" line "${libraries}")
    if(CMAKE_MATCH_1)
      message(STATUS "Sanitizer build: programs load ${CMAKE_MATCH_1} at start")
      set(flags -Wl,--push-state,--no-as-needed ${CMAKE_MATCH_1} -Wl,--pop-state)
      set(BV_MESA_LLVM_LIBRARY "${CMAKE_MATCH_1}" CACHE INTERNAL "the LLVM every sanitized program loads at start")
    endif()
  endif()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

if(BV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Every program of this build.
  bv_mesa_llvm_at_start_flags(BV_MESA_LLVM_FLAGS)
  list(JOIN BV_MESA_LLVM_FLAGS " " BV_MESA_LLVM_FLAGS)
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${BV_MESA_LLVM_FLAGS}")
endif()
