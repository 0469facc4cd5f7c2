#include "cli/output_file.h"

#include "export/document_file.h"

#include <iostream>
#include <sstream>

namespace vkt {

bool WriteOutput(const std::string& target, const std::function<void(std::ostream&)>& write) {
    if (target == "-") {
        write(std::cout);
        std::cout.flush();
        if (!std::cout)
            std::cerr << "vktarchive-cli: cannot write the standard output\n";
        return static_cast<bool>(std::cout);
    }
    std::ostringstream text;
    write(text);
    try {
        WriteDocument(target, text.view());
    } catch (const DocumentWriteError& error) {
        std::cerr << "vktarchive-cli: " << error.what() << "\n";
        return false;
    }
    return true;
}

} // namespace vkt
