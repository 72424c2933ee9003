# kestrova_check_layers(TARGET DIR FORBID layer...): TARGET does not build while
# a source in DIR includes a header of a forbidden layer. The check reruns
# whenever a source in DIR changes.
function(kestrova_check_layers target dir)
  cmake_parse_arguments(ARG "" "" "FORBID" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} "-DFORBIDDEN=${ARG_FORBID}"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that ${dir} includes nothing from ${ARG_FORBID}"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()
