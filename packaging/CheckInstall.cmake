# Installs the build into an empty folder and checks what lands there: the
# exact list of files, the icon sizes, the desktop entries and AppStream
# metainfo (by their validators), the manual pages, and that each installed
# program answers --version and starts on the offscreen platform.
# -DBUILD_DIR= -DPREFIX= -DPROGRAMS=a,b -DICON_SIZES=16,22,... -DDESKTOP_ID_PREFIX= -DVERSION=

string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
endfunction()

function(require_tool variable name)
  find_program(${variable} ${name})
  if(NOT ${variable})
    message(FATAL_ERROR "${name} is missing: run scripts/install-deps.sh")
  endif()
endfunction()
require_tool(DESKTOP_FILE_VALIDATE desktop-file-validate)
require_tool(APPSTREAMCLI appstreamcli)
require_tool(GROFF groff)
require_tool(GZIP gzip)

# A fresh tree: "usr" as in a system install, so that the validators see the
# layout they know.
file(REMOVE_RECURSE ${PREFIX})
set(usr ${PREFIX}/usr)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${usr}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${err}")
endif()

set(expected "")
foreach(program IN LISTS PROGRAMS)
  set(id ${DESKTOP_ID_PREFIX}.${program})
  list(APPEND expected
       bin/${program}
       share/applications/${id}.desktop
       share/metainfo/${id}.metainfo.xml
       share/man/man1/${program}.1.gz
       share/icons/hicolor/scalable/apps/${program}.svg)
  foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${program}.png)
  endforeach()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${usr} ${usr}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(unexpected ${installed})
  list(REMOVE_ITEM unexpected ${expected})
  message(SEND_ERROR "installed files differ\nmissing: ${missing}\nunexpected: ${unexpected}")
endif()

# The whole tree: each component with its desktop entry and icons.
run_checked("appstreamcli validate-tree" ${APPSTREAMCLI} validate-tree --no-net ${PREFIX})

foreach(program IN LISTS PROGRAMS)
  set(id ${DESKTOP_ID_PREFIX}.${program})
  set(desktop ${usr}/share/applications/${id}.desktop)
  set(metainfo ${usr}/share/metainfo/${id}.metainfo.xml)
  run_checked("desktop-file-validate ${id}.desktop" ${DESKTOP_FILE_VALIDATE} ${desktop})
  run_checked("appstreamcli validate ${id}.metainfo.xml" ${APPSTREAMCLI} validate --no-net ${metainfo})

  # The entry starts the installed program with its installed icon.
  file(STRINGS ${desktop} exec REGEX "^Exec=")
  file(STRINGS ${desktop} icon REGEX "^Icon=")
  if(NOT exec STREQUAL "Exec=${program}" OR NOT icon STREQUAL "Icon=${program}")
    message(SEND_ERROR "${id}.desktop: '${exec}', '${icon}' do not name ${program}")
  endif()
  file(READ ${metainfo} component)
  if(NOT component MATCHES "<id>${id}</id>" OR NOT component MATCHES "<launchable type=\"desktop-id\">${id}.desktop<"
     OR NOT component MATCHES "<release version=\"${VERSION}\"")
    message(SEND_ERROR "${id}.metainfo.xml: id, launchable or release ${VERSION} missing")
  endif()

  # Each PNG is drawn at the size its folder names (width and height in the
  # PNG header, bytes 16 to 23).
  foreach(size IN LISTS ICON_SIZES)
    set(png ${usr}/share/icons/hicolor/${size}x${size}/apps/${program}.png)
    if(EXISTS ${png})
      file(READ ${png} header LIMIT 24 HEX)
      string(SUBSTRING "${header}" 32 16 dimensions)
      string(SUBSTRING "${dimensions}" 0 8 width_hex)
      string(SUBSTRING "${dimensions}" 8 8 height_hex)
      math(EXPR width "0x${width_hex}")
      math(EXPR height "0x${height_hex}")
      if(NOT width EQUAL size OR NOT height EQUAL size)
        message(SEND_ERROR "${png}: ${width}x${height}, expected ${size}x${size}")
      endif()
    endif()
  endforeach()

  # The manual page formats without warnings.
  execute_process(COMMAND ${GZIP} -dc ${usr}/share/man/man1/${program}.1.gz
                  COMMAND ${GROFF} -man -Tutf8 -ww -z
                  RESULTS_VARIABLE status ERROR_VARIABLE warnings)
  if(NOT status STREQUAL "0;0" OR NOT warnings STREQUAL "")
    message(SEND_ERROR "man page ${program}.1 (${status}):\n${warnings}")
  endif()

  # The installed program runs: it names its version, and on the offscreen
  # platform it is still running (not crashed or refused) after two seconds.
  execute_process(COMMAND ${usr}/bin/${program} --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT version STREQUAL "${program} ${VERSION}\n")
    message(SEND_ERROR "${program} --version gave '${version}' (${status}), expected '${program} ${VERSION}'")
  endif()
  # Started directly (no wrapper), so that the timeout ends the program itself.
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND ${usr}/bin/${program}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 2)
  if(NOT status MATCHES "timeout")
    message(SEND_ERROR "${program} ended on its own at start (${status}):\n${out}${err}")
  endif()
endforeach()
