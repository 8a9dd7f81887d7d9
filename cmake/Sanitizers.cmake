# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build when BV_SANITIZE is on.
if(BV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
