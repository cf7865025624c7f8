# A private X server for the end-to-end tests and the benchmarks (sourced):
# Xvfb on a free display. It must not reset when its last client leaves: they
# poll it with short-lived xdotool clients, and a reset drops a game whose
# connection is still being set up.
# x_server_start PID_VARIABLE DISPLAY_FILE LOG [SIZE]: starts one with a screen
# of SIZE (1024x768), its messages in LOG; puts its process id in the variable
# named and exports DISPLAY. False when it has not started within 5 s.
x_server_start() {
  local pid_variable=$1 display_file=$2 log=$3 size=${4:-1024x768}
  rm -f "$display_file"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" 2>"$log" &
  printf -v "$pid_variable" '%s' "$!"
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
  done
  [ -s "$display_file" ] || return 1
  export DISPLAY=":$(head -n1 "$display_file")"
}
