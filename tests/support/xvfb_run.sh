#!/usr/bin/env bash
# xvfb-run for tests that run side by side: `xvfb-run -a` alone starts every
# search for a free display at 99, so two tests starting together can pick the
# same number and one X server fails to start (the test then fails in a fraction
# of a second). Each search here starts at a random number instead.
exec xvfb-run -a -n $((100 + RANDOM % 800)) "$@"
