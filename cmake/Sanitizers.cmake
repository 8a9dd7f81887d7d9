# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build when BV_SANITIZE is on.
if(BV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)

  # The leak checker of this compiler's runtime guesses where the thread-local block of a library
  # loaded later by dlopen begins; when glibc's heap block for it happens to start 16 bytes into a
  # page, it takes the bytes before it for an old glibc header, records a wild range and crashes
  # scanning it at exit ("Tracer caught signal 11"). Mesa's software renderer loads LLVM that way.
  # Every program of this build therefore loads that LLVM at start, where its thread-locals are
  # part of the static block the checker reads correctly.
  file(GLOB BV_MESA_SOFTWARE_DRIVER /usr/lib/*/dri/swrast_dri.so)
  if(BV_MESA_SOFTWARE_DRIVER)
    list(GET BV_MESA_SOFTWARE_DRIVER 0 BV_MESA_SOFTWARE_DRIVER)
    execute_process(COMMAND ldd "${BV_MESA_SOFTWARE_DRIVER}" OUTPUT_VARIABLE BV_MESA_DRIVER_LIBRARIES ERROR_QUIET)
    string(REGEX MATCH "libLLVM[^ \t]* => ([^ \t]+)" BV_MESA_LLVM_LINE "${BV_MESA_DRIVER_LIBRARIES}")
    if(CMAKE_MATCH_1)
      message(STATUS "Sanitizer build: programs load ${CMAKE_MATCH_1} at start")
      string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--push-state,--no-as-needed ${CMAKE_MATCH_1} -Wl,--pop-state")
    endif()
  endif()
endif()
