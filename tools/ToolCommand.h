// The developer tool's commands: each command file registers itself by name with a static registrar.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

/// Exit status for arguments the command cannot use.
inline constexpr int kBadArguments = 2;

struct ToolCommand {
    /// One line for the tool's help.
    std::string summary;
    /// Runs with the arguments after the command's name; returns the exit status.
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> run;
};

class ToolCommands {
public:
    static std::map<std::string, ToolCommand>& All();
};

/// `static const ToolCommandRegistrar registrar{"name", {"summary", Run}};` in a command's own file.
struct ToolCommandRegistrar {
    ToolCommandRegistrar(const std::string& name, ToolCommand command) {
        ToolCommands::All().emplace(name, std::move(command));
    }
};
