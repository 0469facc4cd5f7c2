// The members "temp" and "tempSecondary" of the session JSON: each flight's КН-04
// message as decoded, the groups that could not be decoded and the disagreements with
// the flight (docs/cli-temp.md); null for a flight without a message.
#pragma once

#include "commands/session.h"

#include <string>

namespace vkt {

// ,"temp":{...},"tempSecondary":{...}
std::string TempJsonMembers(const Session& session);

} // namespace vkt
