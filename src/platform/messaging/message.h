// Forwarding header: goes once the callers include "platform/core/message.h" (tools/dev/switch_core_includes.sh).
#pragma once
#include "platform/core/message.h"
