#!/usr/bin/env bash
# Prints how often each folder of src/ includes each other folder, and fails
# when a folder includes one above it in the layer order (which would make a
# circle between folders).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"
ORDER=(platform toolkit data widgets battle campaign flow shell automation)
rank() { local i; for i in "${!ORDER[@]}"; do [ "${ORDER[$i]}" == "$1" ] && { echo "$i"; return; }; done; echo -1; }
bad=0
while read -r count from to; do
  printf '%4d  %-10s -> %s\n' "$count" "$from" "$to"
  if [ "$(rank "$to")" -gt "$(rank "$from")" ]; then
    echo "      upward: $from must not include $to" >&2
    bad=1
  fi
done < <(for dir in "${ORDER[@]}"; do
  grep -rhoE '^#include "[a-z_]+/' "$dir" | sed -E 's/^#include "([a-z_]+)\//\1/' | sed "s/^/$dir /"
done | awk '$1 != $2' | sort | uniq -c | sort -k2,2 -k3,3)
[ "$bad" == 0 ] && echo "no folder includes one above it"
exit "$bad"
