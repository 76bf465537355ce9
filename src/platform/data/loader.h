// Forwarding header: goes once the callers include "platform/scene/loader.h" (tools/dev/switch_core_includes.sh).
#pragma once
#include "platform/scene/loader.h"
