// Entry point of tessellune-tool: picks the command named by the first argument.
#include "ToolCommand.h"

#include <iostream>

// Holds the table of commands that the static registrars fill, and runs the one named by the first
// argument, passing on the rest and returning its status. Help goes to standard output with status
// 0; a missing or unknown command prints the same list to standard error.
std::map<std::string, ToolCommand>& ToolCommands::All() {
    // Being local, the table is built on first use, so registrars in other files can add to it in
    // whatever order they are initialized.
    static std::map<std::string, ToolCommand> commands;
    return commands;
}

namespace {

void PrintCommands(std::ostream& out) {
    out << "usage: tessellune-tool COMMAND [ARGS...]\ncommands:\n";
    for (const auto& [name, command] : ToolCommands::All()) {
        out << "  " << name << "  " << command.summary << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        PrintCommands(std::cerr);
        return kBadArguments;
    }
    if (all[0] == "help" || all[0] == "--help" || all[0] == "-h") {
        PrintCommands(std::cout);
        return 0;
    }
    const auto found = ToolCommands::All().find(all[0]);
    if (found == ToolCommands::All().end()) {
        std::cerr << "tessellune-tool: unknown command '" << all[0] << "'\n";
        PrintCommands(std::cerr);
        return kBadArguments;
    }
    return found->second.run(std::vector<std::string>(all.begin() + 1, all.end()), std::cout, std::cerr);
}
