#!/usr/bin/env bash
# Runs the GTK display's compositor tests ($1: the test program) under a
# compositing manager. Exit code 77 (skipped) where xcompmgr is missing.
set -euo pipefail
command -v xcompmgr >/dev/null || { echo "composited: xcompmgr is not installed"; exit 77; }
xcompmgr -n &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true' EXIT
# The tests wait until the compositor owns the screen before opening GTK.
GATREL_EXPECT_COMPOSITOR=1 "$1" --gtest_filter='GtkComposited.*'
