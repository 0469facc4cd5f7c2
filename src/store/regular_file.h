// Opening a file of the archive for reading so that nothing can make the program wait
// or read without end: only a regular file is read. A FIFO, a device, a socket or a
// folder under a flight's name is named and left alone, and so is a link that leads
// into the kernel's own trees (/proc, /sys, /dev), whose "files" never end or block.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vkt {

// "<file> не обычный файл".
std::string NotRegularFileMessage(const std::filesystem::path& file);

// "<file> слишком велик: N байт" for a file far larger than its format ever is.
std::string TooLargeFileMessage(const std::filesystem::path& file, std::uintmax_t size);

// The open file's descriptor (read-only, closed on exec), or -1 with errno set when the
// file cannot be opened. The file is opened without blocking and checked as opened, so a
// file turned into a FIFO after it was listed is caught too. Throws InOutError with
// NotRegularFileMessage when it is not a regular file.
int OpenRegularFile(const std::filesystem::path& file);

// Throws InOutError with TooLargeFileMessage when the open file holds more than
// maxBytes.
void RefuseLargerThan(int fd, const std::filesystem::path& file, std::uintmax_t maxBytes);

} // namespace vkt
