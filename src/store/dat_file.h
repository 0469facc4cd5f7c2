// t_Dat_File: index access to a binary file of fixed-size records behind a 17-byte
// header (15 bytes of text, then the record size as unsigned 16-bit little-endian).
// Files are opened read-only and shareable, so a record write fails with -1.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace vkt {

class t_Dat_File {
public:
    static constexpr std::uint16_t HeaderSize = 17;

    // Throws std::runtime_error with the file name when the file cannot be opened,
    // std::domain_error for a record size of 0 and std::range_error for more than
    // 65535 records. A file shorter than its header yields no object (nullptr).
    static std::unique_ptr<t_Dat_File> Create(const std::string& fileName);
    ~t_Dat_File();
    t_Dat_File(const t_Dat_File&) = delete;
    t_Dat_File& operator=(const t_Dat_File&) = delete;

    // Both return the index on success, -1 on failure.
    int WriteRecord(std::uint16_t index, const void* data);
    int ReadRecord(std::uint16_t index, void* buffer);
    // Up to count records from first on into buffer (count × RecSize bytes) in one read;
    // the number of whole records read, 0 when none or the file is not open.
    int ReadRecords(std::uint16_t first, int count, void* buffer);

    std::uint16_t GetRecordSize() const { return RecSize; }
    std::int32_t GetRecordCount() const; // from the current file size
    // Copies at most size-1 characters and a terminating zero; returns the copied
    // length + 1. A size below 1 throws std::out_of_range.
    int GetFileName(char* buffer, int size) const;
    using RecordWriter = std::function<void(std::FILE* text, int index, const void* record)>;
    void ExportText(const std::string& textFileName, const RecordWriter& writeRecord);
    void Reopen();

    bool IsOpen() const { return isOpen_; }
    const std::array<char, 15>& HeaderText() const { return headerText_; }

private:
    t_Dat_File() = default;
    void Close();

    int fd_ = -1;
    std::string FileName;
    std::array<char, 15> headerText_{};
    std::uint16_t RecSize = 0;
    std::uint16_t RecCount = 0;
    bool isOpen_ = false;
};

} // namespace vkt
