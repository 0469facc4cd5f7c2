#include "store/sounding_store.h"

#include <filesystem>
#include <system_error>

namespace vkt {

SoundingStore::SoundingStore() {
    std::error_code ec;
    DataFolder = std::filesystem::current_path(ec).string();
}

} // namespace vkt
