// Forwarding header: goes once the callers include "platform/core/system.h" (tools/dev/switch_core_includes.sh).
#pragma once
#include "platform/core/system.h"
