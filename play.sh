#!/usr/bin/env bash
# Builds everything that is missing and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
kv_install "${KV_PACKAGES[@]}"
kv_build "$KV_BUILD"
exec "$KV_BUILD/kelvarin" "$@"
