// The command line's own outputs (--json, --csv of a scan): standard output for "-",
// else a file written whole or not at all, so that a full disk leaves the earlier file
// of that name as it was.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace vkt {

// Writes what write puts out to the target; false when it cannot be written, after
// "vktarchive-cli: Cannot write <target>: <the system's reason>" on standard error.
bool WriteOutput(const std::string& target, const std::function<void(std::ostream&)>& write);

} // namespace vkt
