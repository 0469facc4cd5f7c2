// The readers take file names, so each fuzz input is written to a scratch file first.
#pragma once

#include "store/operator_port.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace vkt::fuzz {

// Writes the input to a per-process scratch file with the given name and returns its path.
std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size, const char* name);

// Answers every dialog with "cancel" and drops every message.
class SilentPort : public OperatorPort {
public:
    void message(std::string_view) override {}
    void error(std::string_view) override {}
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest&) override { return {}; }
    void busy(bool) override {}
};

} // namespace vkt::fuzz
