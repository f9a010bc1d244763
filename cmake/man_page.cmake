# Writes a short manual page from a program's --help.
#   cmake -DPROGRAM=path [-DEMULATOR=qemu|-L|/] -DNAME=name -DSUMMARY=text -DVERSION=x.y.z -DOUTPUT=file -P man_page.cmake
# The help text is the page's description, kept as the program prints it,
# so the page cannot drift from the options the program takes.
foreach(var PROGRAM NAME SUMMARY VERSION OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "man_page.cmake: ${var} is not set")
  endif()
endforeach()

# A cross build names the emulator that runs the program, its words split by |.
string(REPLACE "|" ";" emulator "${EMULATOR}")

# No display is needed for --help; keep the program from looking for one.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen
          ${emulator} ${PROGRAM} --help
  OUTPUT_VARIABLE help
  ERROR_VARIABLE help_errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "man_page.cmake: ${PROGRAM} --help failed (${status}): ${help_errors}")
endif()

# Some programs print the path they were started by; the page names the program.
string(REPLACE "${PROGRAM}" "${NAME}" help "${help}")
# roff: a backslash is written as \e; a line starting with . or ' would be a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REPLACE "-" "\\-" summary_roff "${SUMMARY}")

# The other programs' pages; a page does not name itself.
set(others)
foreach(other cirrolink cirrolink-page cirrolink-wxsite cirrolink-uiss headingtape-host)
  if(NOT other STREQUAL NAME)
    string(REPLACE "-" "\\-" other_roff "${other}")
    list(APPEND others "\\fB${other_roff}\\fR(1)")
  endif()
endforeach()
list(JOIN others ",\n" see_also)

file(WRITE ${OUTPUT}
".TH ${NAME} 1 \"\" \"Cirrolink ${VERSION}\" \"User Commands\"
.SH NAME
${NAME} \\- ${summary_roff}
.SH DESCRIPTION
The options, as \\fB${NAME} \\-\\-help\\fR prints them:
.PP
.nf
${help}.fi
.SH SEE ALSO
${see_also}
")
