# Fails, naming the texts, when the committed translation is behind the
# sources: a tr() text it lacks, an entry the sources no longer have, or
# an entry not translated. lupdate runs over the sources as the
# update_translations target does, but into a copy, so that the committed
# file is never touched.
#
#   cmake -DLUPDATE=... -DLRELEASE=... -DTS=cirrolink_es.ts -DSOURCES=dir
#         -DINCLUDE=dir -DWORK=dir -P check_translations.cmake

foreach(required LUPDATE LRELEASE TS SOURCES INCLUDE WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_translations.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(ts_name ${TS} NAME)
set(updated ${WORK}/${ts_name})
file(COPY_FILE ${TS} ${updated})

execute_process(
  COMMAND ${LUPDATE} ${SOURCES} -extensions cpp,h -I ${INCLUDE} -ts ${updated} -no-obsolete -locations none
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

# A .ts file's text with the characters a CMake list treats as its own
# (";" splits it, "[", "]" and "\\" guard what follows) standing as names;
# spelled_out() gives them back.
function(read_listable file out)
  file(READ ${file} text)
  string(REPLACE "\\" "_BACKSLASH_" text "${text}")
  string(REPLACE ";" "_SEMICOLON_" text "${text}")
  string(REPLACE "[" "_OPEN_BRACKET_" text "${text}")
  string(REPLACE "]" "_CLOSE_BRACKET_" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(spelled_out text out)
  string(REPLACE "_SEMICOLON_" ";" text "${text}")
  string(REPLACE "_OPEN_BRACKET_" "[" text "${text}")
  string(REPLACE "_CLOSE_BRACKET_" "]" text "${text}")
  string(REPLACE "_BACKSLASH_" "\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The source texts of a .ts file's messages.
function(source_texts file out)
  read_listable(${file} text)
  string(REGEX MATCHALL "<source>[^<]*</source>" found "${text}")
  list(TRANSFORM found REPLACE "</?source>" "")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

source_texts(${TS} committed)
source_texts(${updated} current)
set(problems "")
set(lacking ${current})
list(REMOVE_ITEM lacking ${committed})
foreach(text IN LISTS lacking)
  string(APPEND problems "  not in ${ts_name} (run the update_translations target): ${text}\n")
endforeach()
set(gone ${committed})
list(REMOVE_ITEM gone ${current})
foreach(text IN LISTS gone)
  string(APPEND problems "  in ${ts_name} but no longer in the sources: ${text}\n")
endforeach()

read_listable(${updated} text)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" unfinished "${text}")
foreach(entry IN LISTS unfinished)
  string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" entry "${entry}")
  list(FIND lacking "${entry}" new)
  if(new EQUAL -1)
    string(APPEND problems "  not translated: ${entry}\n")
  endif()
endforeach()

# lrelease's own count, as the build compiles the file.
execute_process(
  COMMAND ${LRELEASE} ${TS} -qm ${WORK}/check.qm
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output MATCHES "finished and 0 unfinished" OR output MATCHES "untranslated")
  string(APPEND problems "  lrelease: ${output}\n")
endif()

if(problems)
  spelled_out("${problems}" problems)
  string(REPLACE "&quot;" "\"" problems "${problems}")
  string(REPLACE "&apos;" "'" problems "${problems}")
  string(REPLACE "&lt;" "<" problems "${problems}")
  string(REPLACE "&gt;" ">" problems "${problems}")
  string(REPLACE "&amp;" "&" problems "${problems}")
  message(FATAL_ERROR "${ts_name} is not up to date with the sources:\n${problems}")
endif()
message(STATUS "${ts_name}: every text of the sources is translated")
