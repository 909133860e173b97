# add_layer(<name> [TOOL] [DIRECTORY <dir>] [SEES <layer>...] [CALLS <layer>...] [LIBRARIES <library>...])
#
# Makes the target <name> from every source under its directory. Its files may include the layers it SEES; its .cpp
# files may also include those it CALLS. A layer without LIBRARIES may use only the standard library, glm, fmt and JSON.
# CheckIncludes.cmake enforces this as part of the build. A TOOL is left out of the program that ships.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "TOOL" "DIRECTORY" "SEES;CALLS;LIBRARIES")
  if(NOT layer_DIRECTORY)
    set(layer_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${layer_DIRECTORY}/*.cpp ${layer_DIRECTORY}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  if(NOT files MATCHES "\\.cpp")
    return()
  endif()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DSEES=${name};${layer_SEES}" "-DCALLS=${layer_CALLS}"
            "-DLIBRARIES=${layer_LIBRARIES}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Checking what ${name} includes"
    VERBATIM)
  add_custom_target(${name}_includes ALL DEPENDS ${stamp})

  # Objects, not an archive: components register themselves, and the linker would drop those that only templates name.
  add_library(${name} OBJECT ${files})
  list(TRANSFORM layer_LIBRARIES PREPEND PkgConfig::)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC PkgConfig::glm PkgConfig::fmt PkgConfig::nlohmann_json PRIVATE ${layer_LIBRARIES})
  target_link_libraries(all_layers INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
  if(NOT layer_TOOL)
    target_link_libraries(game_layers INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
  endif()
endfunction()

# What a program links to get the whole game, without and with the tools that play it.
add_library(game_layers INTERFACE)
add_library(all_layers INTERFACE)
