# Packs each bundle that assets/abConfigXML.xml lists: a zip file that holds its template as Bundled/<name>.json, and
# the template's assets under their own paths. The game reads the folder "packed" along with its assets.

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(packed ${PROJECT_BINARY_DIR}/share/grimvale/packed)
set(packer ${PROJECT_SOURCE_DIR}/cmake/PackBundle.cmake)
file(MAKE_DIRECTORY ${packed}/Bundles)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${assets}/abConfigXML.xml)
file(READ ${assets}/abConfigXML.xml config)
set(entry_pattern "<ABName>([^<]+)</ABName>[^<]*<ABEditorPath>([^<]+)</ABEditorPath>")
string(REGEX MATCHALL ${entry_pattern} entries "${config}")

set(bundles "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH ${entry_pattern} entry "${entry}")
  set(bundle ${packed}/Bundles/${CMAKE_MATCH_1})
  set(stage ${PROJECT_BINARY_DIR}/bundles/${CMAKE_MATCH_1})
  add_custom_command(
    OUTPUT ${bundle}
    COMMAND ${CMAKE_COMMAND} -DASSETS=${assets} -DTEMPLATE=${CMAKE_MATCH_2} -DSTAGE=${stage} -DOUTPUT=${bundle} -P ${packer}
    DEPENDS ${assets}/${CMAKE_MATCH_2}.json ${packer}
    DEPFILE ${stage}.d
    COMMENT "Packing ${CMAKE_MATCH_1}"
    VERBATIM)
  list(APPEND bundles ${bundle})
endforeach()
add_custom_target(bundles ALL DEPENDS ${bundles})
# Whoever builds one program by name gets the bundles too.
add_dependencies(core bundles)

install(DIRECTORY ${packed} DESTINATION share/grimvale)
