# Fails when a source in DIR includes a header from one of the FORBIDDEN
# folders (a ;-list): the layers run core <- sections <- cli, app, and an
# include may only point down.
#   cmake -DDIR=core -DFORBIDDEN="sections;app;cli" -P check_layers.cmake
file(GLOB_RECURSE sources ${DIR}/*.h ${DIR}/*.cpp)
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    foreach(layer ${FORBIDDEN})
      if(line MATCHES "[\"<]${layer}/")
        string(APPEND found "\n  ${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include runs up the layers (${DIR} may not include ${FORBIDDEN}):${found}")
endif()
