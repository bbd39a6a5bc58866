# The program's own options answer without a display, before the toolkit
# starts; anything else it does not know ends it with status 2.
# -DPROGRAM=<executable> -DNAME=<command name> -DVERSION=<x.y>

function(expect_run expected_status stdout_regex stderr_regex)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status STREQUAL expected_status)
    message(SEND_ERROR "${NAME} ${ARGN}: exit status '${status}', expected ${expected_status}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT out MATCHES "${stdout_regex}")
    message(SEND_ERROR "${NAME} ${ARGN}: stdout does not match '${stdout_regex}':\n${out}")
  endif()
  if(NOT err MATCHES "${stderr_regex}")
    message(SEND_ERROR "${NAME} ${ARGN}: stderr does not match '${stderr_regex}':\n${err}")
  endif()
endfunction()

expect_run(0 "^Usage: ${NAME} .*--version" "^$" --help)
expect_run(0 "^Usage: ${NAME} " "^$" -h)
expect_run(0 "^${NAME} ${VERSION}\n$" "^$" --version)
expect_run(2 "^$" "^${NAME}: unknown option '--colour'\nTry '${NAME} --help'" --colour)
expect_run(2 "^$" "^${NAME}: unexpected argument 'file.dat'\n" file.dat)
expect_run(2 "^$" "^${NAME}: option '-platform' needs a value\n" -platform)
