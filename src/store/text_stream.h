// A buffered, forward-only text stream over a file (or bytes in memory) with the
// reading primitives every text reader is built from. Memory is the buffer only.
//
// A line end is CR LF; a lone LF or a lone CR also ends a line. Blanks are space
// and tab. Numbers use '.' as the decimal point whatever the process locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

class TextStream {
public:
    // Opens the file read-only; throws InOutError when it cannot be opened, is not a
    // regular file (OpenRegularFile) or holds more than maxBytes.
    explicit TextStream(const std::filesystem::path& file,
                        std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
    // Reads from a copy of the given bytes (tests and fuzzing).
    static TextStream FromBytes(std::string_view bytes);

    TextStream(TextStream&& other) noexcept;
    TextStream& operator=(TextStream&&) = delete;
    TextStream(const TextStream&) = delete;
    ~TextStream();

    // Skips blanks and line ends; 0 at the end of the file; otherwise converts the token
    // up to the next blank, line end or control character. Throws InOutError when the
    // token is not a number. The character after the token is not consumed.
    double ReadNumber();
    // Up to n characters, stopping before a line end or at the end of the file.
    std::string ReadChars(std::size_t n);
    // One character; a line end yields its CR, then its LF. At the end: Ctrl-Z (26).
    char ReadChar();
    // Everything up to the line end, which is not consumed; of a line longer than
    // MaxLineLength only its first MaxLineLength bytes are kept, the rest is passed over.
    std::string ReadRestOfLine();
    void ReadRestOfLine(std::string& line); // the same, reusing the caller's string
    // Discards everything up to and including the next line end.
    void SkipLine();
    // Characters until LF or the end of the file; every CR dropped; LF consumed. A line
    // is kept up to MaxLineLength bytes, as by ReadRestOfLine.
    std::string ReadTextLine();
    void ReadTextLine(std::string& line); // the same, reusing the caller's string

    // Passes over the rest of the file and gives the number of lines it held, as
    // ReadTextLine would have read them.
    std::uint64_t SkipCountingLines();

    // Bytes read past so far (not counting what is buffered ahead).
    std::uint64_t BytesConsumed() const { return discarded_ + pos_; }

    bool AtEnd();
    bool AtEndIgnoringBlanks();
    bool AtLineEndIgnoringBlanks();

    static constexpr std::size_t BufferSize = 1 << 16;
    // No line of any archive file comes near this; a file without line ends (zeros,
    // a binary file under a text file's name) is read in constant memory.
    static constexpr std::size_t MaxLineLength = 1 << 16;

private:
    TextStream() = default;
    // At least need bytes buffered, refilling if possible.
    bool Available(std::size_t need) { return end_ - pos_ >= need || Refill(need); }
    bool Refill(std::size_t need);
    void SkipBlanks(bool alsoLineEnds);
    void ConsumeLineEnd();
    std::size_t TokenLength();

    int fd_ = -1;
    std::string path_;
    std::vector<char> buf_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t discarded_ = 0; // bytes dropped from the front of the buffer
    bool eof_ = false;
};

} // namespace vkt
