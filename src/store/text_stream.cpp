#include "store/text_stream.h"

#include "store/errors.h"
#include "store/misc_lib.h"
#include "store/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vkt {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = 26;
// No decimal number of any archive file is this long; a longer token is rejected
// without buffering it whole.
constexpr std::size_t MaxNumberToken = 512;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == CR || c == LF;
}
bool EndsToken(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Quoted(std::string_view token) {
    std::string out = "'";
    for (char c : token)
        out += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    return out + "'";
}

} // namespace

TextStream::TextStream(const std::filesystem::path& file, std::uintmax_t maxBytes)
    : path_(file.string()) {
    fd_ = OpenRegularFile(file);
    if (fd_ < 0)
        throw InOutError("Cannot open file '" + path_ + "': " + std::strerror(errno));
    try {
        RefuseLargerThan(fd_, file, maxBytes);
    } catch (...) {
        ::close(fd_);
        throw;
    }
    buf_.resize(BufferSize);
}

TextStream TextStream::FromBytes(std::string_view bytes) {
    TextStream s;
    s.buf_.assign(bytes.begin(), bytes.end());
    s.end_ = s.buf_.size();
    s.eof_ = true;
    return s;
}

TextStream::TextStream(TextStream&& o) noexcept
    : fd_(o.fd_), path_(std::move(o.path_)), buf_(std::move(o.buf_)), pos_(o.pos_), end_(o.end_),
      discarded_(o.discarded_), eof_(o.eof_) {
    o.fd_ = -1;
}

TextStream::~TextStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool TextStream::Refill(std::size_t need) {
    if (eof_)
        return false;
    std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
    discarded_ += pos_;
    end_ -= pos_;
    pos_ = 0;
    if (buf_.size() < need)
        buf_.resize(need);
    while (end_ < need && !eof_) {
        const ssize_t n = ::read(fd_, buf_.data() + end_, buf_.size() - end_);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError("Cannot read file '" + path_ + "': " + std::strerror(errno));
        }
        if (n == 0)
            eof_ = true;
        end_ += static_cast<std::size_t>(n);
    }
    return end_ - pos_ >= need;
}

void TextStream::SkipBlanks(bool alsoLineEnds) {
    while (Available(1)) {
        const char* p = buf_.data() + pos_;
        const char* const end = buf_.data() + end_;
        while (p != end && (IsBlank(*p) || (alsoLineEnds && IsLineEnd(*p))))
            ++p;
        pos_ = static_cast<std::size_t>(p - buf_.data());
        if (p != end)
            return;
    }
}

void TextStream::ConsumeLineEnd() {
    if (!Available(1))
        return;
    const char c = buf_[pos_++];
    if (c == CR && Available(1) && buf_[pos_] == LF)
        ++pos_;
}

double TextStream::ReadNumber() {
    SkipBlanks(true);
    if (!Available(1))
        return 0;
    std::size_t len = TokenLength();
    if (len > MaxNumberToken) {
        const std::string head(buf_.data() + pos_, 32);
        while (Available(1) && !EndsToken(buf_[pos_]))
            ++pos_;
        throw InOutError("Invalid numeric input " + Quoted(head + "..."));
    }
    double value = 0;
    const char* first = buf_.data() + pos_;
    if (len == 0 || !ParseDecimalToken(first, first + len, value))
        throw InOutError("Invalid numeric input " + Quoted({first, len}));
    pos_ += len;
    return value;
}

// Length of the token at pos_, buffering it whole unless it exceeds MaxNumberToken.
std::size_t TextStream::TokenLength() {
    std::size_t len = 0;
    for (;;) {
        const char* p = buf_.data() + pos_;
        const std::size_t avail = end_ - pos_;
        while (len < avail && !EndsToken(p[len]) && len <= MaxNumberToken)
            ++len;
        if (len < avail || len > MaxNumberToken || !Available(len + 1))
            return len;
    }
}

std::string TextStream::ReadChars(std::size_t n) {
    std::string out;
    while (out.size() < n && Available(1) && !IsLineEnd(buf_[pos_]))
        out += buf_[pos_++];
    return out;
}

char TextStream::ReadChar() {
    return Available(1) ? buf_[pos_++] : CtrlZ;
}

std::string TextStream::ReadRestOfLine() {
    std::string out;
    ReadRestOfLine(out);
    return out;
}

void TextStream::ReadRestOfLine(std::string& out) {
    out.clear();
    while (Available(1)) {
        const char* start = buf_.data() + pos_;
        std::size_t len = 0;
        while (pos_ + len < end_ && !IsLineEnd(start[len]))
            ++len;
        out.append(start, std::min(len, MaxLineLength - std::min(out.size(), MaxLineLength)));
        pos_ += len;
        if (pos_ < end_)
            break;
    }
}

void TextStream::SkipLine() {
    while (Available(1)) {
        const char c = buf_[pos_];
        if (IsLineEnd(c)) {
            ConsumeLineEnd();
            return;
        }
        ++pos_;
    }
}

std::string TextStream::ReadTextLine() {
    std::string line;
    ReadTextLine(line);
    return line;
}

void TextStream::ReadTextLine(std::string& line) {
    line.clear();
    while (Available(1)) {
        const char* start = buf_.data() + pos_;
        const std::size_t avail = end_ - pos_;
        const void* lf = std::memchr(start, LF, avail);
        const std::size_t len =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : avail;
        const std::size_t before = line.size();
        line.append(start, std::min(len, MaxLineLength - std::min(before, MaxLineLength)));
        if (std::memchr(line.data() + before, CR, line.size() - before))
            std::erase(line, CR);
        pos_ += len;
        if (lf) {
            ++pos_;
            break;
        }
    }
}

std::uint64_t TextStream::SkipCountingLines() {
    std::uint64_t lines = 0;
    bool partLine = false;
    while (Available(1)) {
        const char* p = buf_.data() + pos_;
        const char* const end = buf_.data() + end_;
        while (const void* lf = std::memchr(p, LF, static_cast<std::size_t>(end - p))) {
            ++lines;
            p = static_cast<const char*>(lf) + 1;
        }
        partLine = p != end;
        pos_ = end_;
    }
    return lines + (partLine ? 1 : 0);
}

bool TextStream::AtEnd() {
    return !Available(1);
}

bool TextStream::AtEndIgnoringBlanks() {
    SkipBlanks(true);
    return !Available(1);
}

bool TextStream::AtLineEndIgnoringBlanks() {
    SkipBlanks(false);
    return !Available(1) || IsLineEnd(buf_[pos_]);
}

} // namespace vkt
