# The physics and number libraries use Qt Core and the C++ library only.
# Two rules keep them so: a Qt Gui, Widgets or PrintSupport header in one of
# their sources stops the build (forbid_gui_includes), and after all targets
# are known, none of them may link those modules, directly or through another
# of the project's libraries (check_core_only_links).

function(forbid_gui_includes target)
  # Searched before Qt's own folders: `#include <QtWidgets/QWidget>` reaches
  # Qt's module header through its folder, which then includes the module's
  # global header, found here first. `#include <QWidget>` fails anyway: a
  # Core-only target has no QtWidgets folder on its path.
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/no-gui)
  set_property(GLOBAL APPEND PROPERTY CORE_ONLY_TARGETS ${target})
endfunction()

function(_collect_links target out)
  set(found "")
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    foreach(link ${links})
      list(APPEND found ${link})
      if(TARGET ${link} AND NOT link MATCHES "^Qt6::")
        _collect_links(${link} nested)
        list(APPEND found ${nested})
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(check_core_only_links)
  get_property(targets GLOBAL PROPERTY CORE_ONLY_TARGETS)
  foreach(target ${targets})
    _collect_links(${target} links)
    foreach(link ${links})
      if(link MATCHES "^Qt6::(Gui|Widgets|PrintSupport|Test)$")
        message(FATAL_ERROR "${target} must use Qt Core only, but links ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()
