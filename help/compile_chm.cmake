# Compiles the help project into a CHM file:
#   cmake -DPROJECT=<.hhp> -DSOURCES=<files;…> -DWORK_DIR=<dir> -DOUTPUT=<.chm>
#         -DCHMCMD=<chmcmd> -DICONV=<iconv> -P compile_chm.cmake
#
# The sources are kept in UTF-8; the help file is Russian in Windows-1251 with LCID 0x419, which is
# what the help viewers expect of a Russian CHM (they read the contents and the index in the code
# page of the LCID). Each text source is converted in a work folder, its charset declaration turned
# to windows-1251 on the way; a character Windows-1251 cannot hold stops the build.
#
# chmcmd leaves an empty output behind on failure and exits 0 when it cannot find the project, so
# its word is not taken: any warning (a broken link, a missing file) or a file without the ITSF
# signature fails the build, and OUTPUT is replaced only by a complete file.

foreach(variable PROJECT SOURCES WORK_DIR OUTPUT CHMCMD ICONV)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "compile_chm.cmake: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

foreach(source IN LISTS SOURCES)
  get_filename_component(name "${source}" NAME)
  if(NOT name MATCHES "\\.(html|hhc|hhk|hhp)$")
    file(COPY_FILE "${source}" "${WORK_DIR}/${name}")
    continue()
  endif()
  file(READ "${source}" text)
  string(REPLACE "charset=utf-8" "charset=windows-1251" text "${text}")
  file(WRITE "${WORK_DIR}/${name}.utf8" "${text}")
  execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1251 "${WORK_DIR}/${name}.utf8"
    OUTPUT_FILE "${WORK_DIR}/${name}"
    ERROR_VARIABLE iconv_error
    RESULT_VARIABLE iconv_result)
  if(NOT iconv_result EQUAL 0)
    message(FATAL_ERROR "${source}: not convertible to Windows-1251: ${iconv_error}")
  endif()
  file(REMOVE "${WORK_DIR}/${name}.utf8")
endforeach()

get_filename_component(project_name "${PROJECT}" NAME)
file(STRINGS "${PROJECT}" compiled_line REGEX "^Compiled file=")
string(REGEX REPLACE "^Compiled file=" "" compiled_name "${compiled_line}")
if(compiled_name STREQUAL "")
  message(FATAL_ERROR "${PROJECT}: no 'Compiled file=' line")
endif()

execute_process(
  COMMAND "${CHMCMD}" "${project_name}"
  WORKING_DIRECTORY "${WORK_DIR}"
  OUTPUT_VARIABLE chmcmd_output
  ERROR_VARIABLE chmcmd_output
  RESULT_VARIABLE chmcmd_result)
set(compiled "${WORK_DIR}/${compiled_name}")
if(NOT chmcmd_result EQUAL 0 OR chmcmd_output MATCHES "Warning|Error|exception|Can't")
  message(FATAL_ERROR "chmcmd failed on ${PROJECT} (exit ${chmcmd_result}):\n${chmcmd_output}")
endif()
if(NOT EXISTS "${compiled}")
  message(FATAL_ERROR "chmcmd wrote no ${compiled_name} for ${PROJECT}:\n${chmcmd_output}")
endif()
file(READ "${compiled}" signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346")  # "ITSF"
  message(FATAL_ERROR "chmcmd wrote ${compiled_name} without the ITSF signature for ${PROJECT}")
endif()

file(RENAME "${compiled}" "${OUTPUT}")
