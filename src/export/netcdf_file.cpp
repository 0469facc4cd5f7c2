#include "export/netcdf_file.h"

#include <netcdf.h>
#include <netcdf_mem.h>

#include <cstdlib>

namespace vkt {

namespace {

void Check(int status, std::string_view what) {
    if (status != NC_NOERR)
        throw NetcdfError(std::string(what) + ": " + nc_strerror(status));
}

int VariableId(int variable) {
    return variable == NetcdfFile::Global ? NC_GLOBAL : variable;
}

} // namespace

NetcdfFile::NetcdfFile() {
    // The name only labels the file in the library's messages: nothing is written to it.
    Check(nc_create_mem("document.nc", NC_NETCDF4 | NC_CLASSIC_MODEL, 0, &id_),
          "cannot create the netCDF document");
    open_ = true;
}

NetcdfFile::~NetcdfFile() {
    if (open_)
        nc_abort(id_);
}

int NetcdfFile::Dimension(std::string_view name, std::size_t length) {
    if (length == 0)
        throw NetcdfError("dimension " + std::string(name) + " is empty");
    int dimension = -1;
    Check(nc_def_dim(id_, std::string(name).c_str(), length, &dimension),
          "dimension " + std::string(name));
    return dimension;
}

int NetcdfFile::Variable(std::string_view name, NetcdfType type, std::vector<int> dimensions) {
    int variable = -1;
    Check(nc_def_var(id_, std::string(name).c_str(),
                     type == NetcdfType::Double ? NC_DOUBLE : NC_CHAR,
                     static_cast<int>(dimensions.size()), dimensions.data(), &variable),
          "variable " + std::string(name));
    return variable;
}

void NetcdfFile::Attribute(int variable, std::string_view name, std::string_view text) {
    Check(nc_put_att_text(id_, VariableId(variable), std::string(name).c_str(), text.size(),
                          text.data()),
          "attribute " + std::string(name));
}

void NetcdfFile::Attribute(int variable, std::string_view name, double value) {
    Check(nc_put_att_double(id_, VariableId(variable), std::string(name).c_str(), NC_DOUBLE, 1,
                            &value),
          "attribute " + std::string(name));
}

void NetcdfFile::FillValue(int variable, double value) {
    Attribute(variable, "_FillValue", value);
}

void NetcdfFile::EndDefinitions() {
    if (!defining_)
        return;
    Check(nc_enddef(id_), "cannot end the definitions");
    defining_ = false;
}

void NetcdfFile::Put(int variable, std::span<const double> values) {
    EndDefinitions();
    Check(nc_put_var_double(id_, variable, values.data()), "cannot put the values");
}

void NetcdfFile::Put(int variable, std::string_view text) {
    EndDefinitions();
    const std::size_t start = 0;
    const std::size_t count = text.size();
    if (count > 0)
        Check(nc_put_vara_text(id_, variable, &start, &count, text.data()), "cannot put the text");
}

std::string NetcdfFile::Bytes() {
    EndDefinitions();
    NC_memio memory{};
    open_ = false;
    Check(nc_close_memio(id_, &memory), "cannot close the netCDF document");
    std::string bytes(static_cast<const char*>(memory.memory), memory.size);
    std::free(memory.memory);
    return bytes;
}

} // namespace vkt
