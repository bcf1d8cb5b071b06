// A shared object with no entry function, which tells the log if it is ever run.

#include "platform/engine/log.h"

namespace {

[[gnu::constructor]] void OnLoad() { slipway::LogInfo("entryless runs"); }

}  // namespace
