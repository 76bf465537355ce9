// Forwarding header: goes once the callers include "platform/core/time.h" (tools/dev/switch_core_includes.sh).
#pragma once
#include "platform/core/time.h"
