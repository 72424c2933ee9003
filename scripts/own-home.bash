# Sourced by scripts that run the window, its benchmarks or wine.
#   own_home DIR   points HOME and the XDG folders into DIR (an empty folder
#                  the caller made and removes), so that nothing started from
#                  then on reads or writes the user's settings, data or caches.
own_home() {
  export HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_DATA_HOME=$1/.local/share \
    XDG_CACHE_HOME=$1/.cache XDG_STATE_HOME=$1/.local/state
}
