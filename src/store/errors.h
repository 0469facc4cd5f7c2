// The two error kinds of reading: the file could not be read (or a number token
// was not a number), and a cut-out field did not convert.
#pragma once

#include <stdexcept>
#include <string>

namespace vkt {

class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vkt
