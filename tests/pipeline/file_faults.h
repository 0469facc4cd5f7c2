// The damage an archive file can suffer between the ground system and the viewer, put in
// place on one file of a scratch archive and undone afterwards.
#pragma once

#include "pipeline_run.h"
#include "scratch_archive.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vkt::pipeline {

// The prefix lengths a file is cut to: every one for a small file; for a larger one every
// length around a line end (where a record is complete, cut at its line end or just
// after a number) and an even spread between, at least 200 in all.
std::vector<std::size_t> TruncationLengths(std::string_view bytes);

// Bytes of a fixed pseudo-random sequence.
std::string RandomBytes(std::size_t size, unsigned seed);

// A single line of about 10 MB made of the file's own text with its line ends blanked,
// so the readers meet their own numbers and words without a line end.
std::string LongSingleLine(std::string_view bytes);

// Replaces the file's bytes; the original comes back when the object goes.
class ReplacedFile {
public:
    ReplacedFile(const ScratchArchive& archive, const std::string& file, std::string_view bytes);
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

private:
    std::filesystem::path path_;
    std::string original_;
};

enum class Unusable { NoReadPermission, FolderInItsPlace, VanishesAfterLookup };
const char* Describe(Unusable fault);

// Makes the file unusable in one of the ways above and restores it afterwards. A file
// that vanishes is deleted by the answer hook: at the answer of the dialog that picks it,
// or, for a file the load finds by itself, at the first dialog of the script.
class UnusableFile {
public:
    UnusableFile(const ScratchArchive& archive, const std::string& file, Unusable fault,
                 bool chosenInDialog);
    ~UnusableFile();
    UnusableFile(const UnusableFile&) = delete;
    UnusableFile& operator=(const UnusableFile&) = delete;

    AnswerHook Hook() const;

private:
    std::filesystem::path path_;
    std::string original_;
    Unusable fault_;
    bool chosen_;
};

// Runs as an unprivileged user while it lives, when the process runs as root (whom file
// permissions do not stop). Why not, when that cannot be done.
class WithoutRootPrivileges {
public:
    WithoutRootPrivileges();
    ~WithoutRootPrivileges();
    WithoutRootPrivileges(const WithoutRootPrivileges&) = delete;
    WithoutRootPrivileges& operator=(const WithoutRootPrivileges&) = delete;

    const std::optional<std::string>& Unavailable() const { return unavailable_; }

private:
    bool dropped_ = false;
    std::optional<std::string> unavailable_;
};

// Removes every file of the archive that is not among the given ones (export documents
// and anything else a run left behind).
void RemoveFilesAddedSince(const ScratchArchive& archive, const FolderContents& before);

} // namespace vkt::pipeline
