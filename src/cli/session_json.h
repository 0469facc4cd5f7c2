// The session state as vktarchive-cli prints it: caption, settings, the operator's
// messages, errors and dialogs, menu, tabs, list boxes and every chart series.
#pragma once

#include "cli/scripted_port.h"
#include "commands/session.h"

#include <nlohmann/json.hpp>

namespace vkt {

nlohmann::ordered_json SessionJson(const Session& session, const ScriptedPort& port);

// "#RRGGBB"
std::string ColourText(std::uint32_t colour);

} // namespace vkt
