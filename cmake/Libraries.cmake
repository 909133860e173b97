# The system libraries, each as the target PkgConfig::<name>. All that are missing are named at once.

find_package(PkgConfig REQUIRED)

set(missing "")
foreach(library IN ITEMS benchmark bullet CLI11 egl fmt fontconfig freetype2 glesv2 glm gmock libcurl nlohmann_json openal
                         openssl physfs pugixml sdl2 stb tinygltf vorbisfile)
  pkg_check_modules(${library} QUIET IMPORTED_TARGET GLOBAL ${library})
  if(NOT ${library}_FOUND)
    list(APPEND missing ${library})
  endif()
endforeach()

if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "These libraries are missing: ${missing}. packages.txt names their Debian packages.")
endif()
