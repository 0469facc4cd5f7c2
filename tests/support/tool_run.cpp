#include "tool_run.h"

#include "temp_folder.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace vkt {

ToolRun RunTool(const std::string& command) {
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const TempFolder& scratch, const std::string& environment) {
    std::string command = environment.empty() ? "" : environment + " ";
    command += "'" + program + "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += " >'" + (scratch.Path() / "out").string() + "' 2>'" +
               (scratch.Path() / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.Read("out"), scratch.Read("err")};
}

} // namespace vkt
