#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace platform {

// What `--help` and `--version` tell about a program.
struct ProgramDescription {
    std::string name;     // the command, e.g. "orbivis"
    std::string version;  // e.g. "1.0"
    std::string summary;  // one line: what the program shows
};

// Reads the command line before the application object exists, so that
// `--help` and `--version` work without a display. The program's own
// options print to `out` and give exit status 0; an unknown option or an
// argument prints a message to `err` and gives 2. The toolkit's options
// (-platform NAME, -style NAME, -reverse, ...) are left for the toolkit:
// then the result is empty and the program starts.
std::optional<int> handleCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err);

}  // namespace platform
