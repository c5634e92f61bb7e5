# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run several steps (test.sh, .ci/run): each step is timed (and its
# processor time counted) and the run goes on after a failed one; steps_table prints every step
# with its times and result. A
# script that a step runs records its own steps into the same table (QX917_STEPS, exported),
# indented below the step that ran it.
#
#   source scripts/steps.sh
#   step "linux: build" cmake --build --preset default || true
#   steps_table              # exits non-zero if a step failed

if [ -z "${QX917_STEPS:-}" ]; then
  QX917_STEPS="$(mktemp)"
  export QX917_STEPS
  qx917_steps_owner=1
fi
export QX917_STEPS_DEPTH="${QX917_STEPS_DEPTH:-0}"

# Sets qx917_cpu_ms to the processor time, user and system, of this shell's finished children
# in milliseconds (daemons such as a wineserver are not counted): what a step costs whatever
# else the machine is doing. (Not through $(...), whose subshell has children of its own.)
children_cpu_ms() {
  local shell_times children_times part minutes seconds total=0 file="$QX917_STEPS.$$.times"
  times >"$file"
  { read -r shell_times; read -r children_times; } <"$file"
  rm -f "$file"
  for part in $children_times; do
    minutes="${part%%m*}"
    seconds="${part#*m}"
    seconds="${seconds%s}"
    total=$((total + minutes * 60000 + 10#${seconds%.*} * 1000 + 10#${seconds#*.}))
  done
  qx917_cpu_ms=$total
}

# step NAME COMMAND...: runs COMMAND, records its time and result; returns its status.
step() {
  local name="$1" start=$SECONDS status=0 line cpu_start
  shift
  children_cpu_ms
  cpu_start=$qx917_cpu_ms
  # The step's line is written now and completed when it ends, so that the steps run inside it
  # come below it.
  # Steps may run side by side (see .ci/run): the table changes under a lock.
  {
    flock 7
    line=$(($(wc -l <"$QX917_STEPS") + 1))
    printf '%s\t%s\t-\t-\trunning\n' "$QX917_STEPS_DEPTH" "$name" >>"$QX917_STEPS"
  } 7>>"$QX917_STEPS.lock"
  QX917_STEPS_DEPTH=$((QX917_STEPS_DEPTH + 1)) "$@" || status=$?
  children_cpu_ms
  local seconds=$((SECONDS - start)) result=ok cpu=$(((qx917_cpu_ms - cpu_start + 500) / 1000))
  [ "$status" -eq 0 ] || result="FAILED ($status)"
  {
    flock 7
    awk -v n="$line" -v text="$QX917_STEPS_DEPTH"$'\t'"$name"$'\t'"$seconds"$'\t'"$cpu"$'\t'"$result" \
      'NR == n { $0 = text } { print }' "$QX917_STEPS" >"$QX917_STEPS.new"
    mv "$QX917_STEPS.new" "$QX917_STEPS"
  } 7>>"$QX917_STEPS.lock"
  echo "step: $name: $result after $seconds s ($cpu s of processor time)" >&2
  return "$status"
}

# Prints the table of every step so far; returns 1 if one failed. The script that started the
# table removes it.
steps_table() {
  local failed=0 depth name seconds cpu result
  printf '\n%-50s %8s %8s  %s\n' "step" "seconds" "cpu s" "result" >&2
  while IFS=$'\t' read -r depth name seconds cpu result; do
    printf '%-50s %8s %8s  %s\n' "$(printf '%*s%s' $((depth * 2)) '' "$name")" "$seconds" "$cpu" \
      "$result" >&2
    # "running": a step of the script that ran this one, which records its own result.
    [ "$result" = ok ] || [ "$result" = running ] || failed=1
  done <"$QX917_STEPS"
  if [ -n "${qx917_steps_owner:-}" ]; then
    rm -f "$QX917_STEPS" "$QX917_STEPS.lock"
  fi
  return "$failed"
}
