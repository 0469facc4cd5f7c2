#include "reader_test_support.h"


namespace vkt {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(VKT_FIXTURES) / name;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace vkt
