// The session state as vktarchive-cli prints it: caption, settings, the operator's
// messages, errors and dialogs, menu, tabs, list boxes and every chart series, as one
// UTF-8 JSON object, written without building a document tree.
#pragma once

#include "cli/scripted_port.h"
#include "commands/session.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace vkt {

void WriteSessionJson(std::ostream& out, const Session& session, const ScriptedPort& port);

// "#RRGGBB"
std::string ColourText(std::uint32_t colour);

} // namespace vkt
