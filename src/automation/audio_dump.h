// The dump's audio section: the music on and the effects last asked for,
// so scripts check a run's sound without a device.
#pragma once

#include <nlohmann/json.hpp>

namespace kv {

nlohmann::json AudioDump();

}  // namespace kv
