#!/usr/bin/env bash
# Installs what is missing, builds and starts Ostrel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Ostrel is built (build/src/ostrel) but there is no display to show its window." >&2
    echo "Run it from a desktop session, or under a virtual display: xvfb-run -a build/src/ostrel" >&2
    exit 2
fi
exec build/src/ostrel "$@"
