#!/usr/bin/env bash
# Configures build/ (extra arguments go to cmake) and builds everything.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
configure_build "$@"
build_targets
