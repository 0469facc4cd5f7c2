// A NetCDF-4 file of the classic data model, composed in memory: dimensions, variables
// of doubles or characters, text and number attributes, then the data, and at the end
// the file's bytes, which the caller writes whole. This is the one place that talks to
// the netCDF library.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

// A failure of the netCDF library, with its own description.
class NetcdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class NetcdfType { Double, Char };

class NetcdfFile {
public:
    // The file's own attributes, as opposed to a variable's.
    static constexpr int Global = -1;

    NetcdfFile(); // throws NetcdfError
    ~NetcdfFile();
    NetcdfFile(const NetcdfFile&) = delete;
    NetcdfFile& operator=(const NetcdfFile&) = delete;

    // Definitions; each returns the new item's id. A length of 0 is not allowed (the
    // classic model reads it as the unlimited dimension).
    int Dimension(std::string_view name, std::size_t length);
    int Variable(std::string_view name, NetcdfType type, std::vector<int> dimensions);
    void Attribute(int variable, std::string_view name, std::string_view text);
    void Attribute(int variable, std::string_view name, double value);
    // The variable's missing value; defined before its data is put.
    void FillValue(int variable, double value);

    // Data; the first call ends the definitions.
    void Put(int variable, std::span<const double> values);
    void Put(int variable, std::string_view text);

    // Closes the file and gives its bytes; nothing may be added afterwards.
    std::string Bytes();

private:
    void EndDefinitions();

    int id_ = -1;
    bool defining_ = true;
    bool open_ = false;
};

} // namespace vkt
