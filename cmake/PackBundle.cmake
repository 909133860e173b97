# Packs the TEMPLATE under ASSETS, and every asset that it leads to, into the zip file OUTPUT; see Bundles.cmake.
cmake_minimum_required(VERSION 3.25)

set(files "")
set(unread ${TEMPLATE}.json)
while(unread)
  list(POP_FRONT unread file)
  file(READ ${ASSETS}/${file} text)
  # An asset is named by its path without the extension.
  string(REGEX MATCHALL "\"[^\"/ ]+/[^\" ]+\"" paths "${text}")
  string(REPLACE "\"" "" paths "${paths}")
  foreach(path IN LISTS paths)
    file(GLOB found RELATIVE ${ASSETS} ${ASSETS}/${path}.*)
    list(REMOVE_ITEM found ${files})
    list(APPEND files ${found})
    list(FILTER found INCLUDE REGEX "\\.json$")
    list(APPEND unread ${found})
  endforeach()
endwhile()

cmake_path(GET OUTPUT FILENAME name)
file(REMOVE_RECURSE ${STAGE})
configure_file(${ASSETS}/${TEMPLATE}.json ${STAGE}/Bundled/${name}.json COPYONLY)
foreach(file IN LISTS files)
  configure_file(${ASSETS}/${file} ${STAGE}/${file} COPYONLY)
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip --mtime=2020-01-01 --
          Bundled/${name}.json ${files}
  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${STAGE})

list(TRANSFORM files PREPEND ${ASSETS}/)
list(PREPEND files ${OUTPUT})
list(TRANSFORM files REPLACE " " "\\\\ ")
list(POP_FRONT files target)
list(JOIN files " " files)
file(WRITE ${STAGE}.d "${target}: ${files}\n")
