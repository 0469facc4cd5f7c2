#include "commands/caption.h"

#include "store/misc_lib.h"

namespace vkt {

std::string PrimaryCaption(std::string_view primaryFileName) {
    return std::string(InitialCaption) + "-" + FileNameNoExt(primaryFileName);
}

std::string PrimaryAndSecondaryCaption(std::string_view primaryFileName,
                                       std::string_view secondaryFileName) {
    return PrimaryCaption(primaryFileName) + "/" + FileNameNoExt(secondaryFileName);
}

} // namespace vkt
