# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build; undefined behaviour aborts
# so that a test run catches it instead of printing a warning nobody reads.
if(OSTROGAR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
