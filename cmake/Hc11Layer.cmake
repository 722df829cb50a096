# SPDX-License-Identifier: GPL-3.0-or-later
# One static library per layer. A layer's headers are reachable only by the layers that
# link it: each layer gets an include tree of its own in the build directory holding just
# a link to its folder, so an include against the direction of dependency does not build.

set(HC11_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/layer-include)

# hc11_expose(TARGET DIR): TARGET's dependents (and TARGET itself) may include DIR/... .
function(hc11_expose target dir)
  set(tree ${HC11_INCLUDE_ROOT}/${target})
  get_filename_component(parent ${tree}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${tree}/${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${tree}/${dir} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${tree})
  else()
    target_include_directories(${target} PUBLIC ${tree})
  endif()
endfunction()

# hc11_layer(NAME DIR [DEPS ...]): the library hc11_NAME from the .cpp files of DIR.
function(hc11_layer name dir)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  set(target hc11_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
  hc11_expose(${target} ${dir})
endfunction()
