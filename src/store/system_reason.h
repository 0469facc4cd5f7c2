// The reason of a failed system call in the operator's words.
#pragma once

#include <string>

namespace vkt {

// "нет места на диске" for a full disk, "нет доступа" for a refused access ...; the
// system's own text for a reason without Russian words here.
std::string RussianSystemReason(int systemError);

} // namespace vkt
