# Warnings and sanitizers are set per target, never globally.
function(set_project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ENABLE_SANITIZERS)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
