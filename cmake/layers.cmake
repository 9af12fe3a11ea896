# add_layer(NAME [FOLDERS folder...] [USES target...])
#
# Builds folders of src/ as the library zorvas_NAME. A layer sees only its own folders and those of the layers it
# uses, each through a link in the build tree, so an include that points the wrong way does not compile.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  if(NOT LAYER_FOLDERS)
    set(LAYER_FOLDERS ${name})
  endif()

  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${view}/empty.cpp CONTENT "")
    set(sources ${view}/empty.cpp)
  endif()

  add_library(zorvas_${name} STATIC ${sources})
  target_include_directories(zorvas_${name} PUBLIC ${view})
  target_link_libraries(zorvas_${name} PUBLIC ${LAYER_USES})
endfunction()
