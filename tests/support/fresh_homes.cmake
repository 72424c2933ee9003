# cmake -DDIR=build/test-homes -DNAMES=cli_test,window_test -P fresh_homes.cmake
# Empties DIR, then makes DIR/NAME for each name: a home for each test, with
# nothing left from an earlier run.
string(REPLACE "," ";" names "${NAMES}")
file(REMOVE_RECURSE "${DIR}")
foreach(name IN LISTS names)
  file(MAKE_DIRECTORY "${DIR}/${name}")
endforeach()
