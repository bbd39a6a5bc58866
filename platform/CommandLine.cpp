/*
 * Checks a program's arguments before the toolkit sees them: help and version requests are
 * answered on the output stream, the toolkit's own options pass with their values, and anything
 * else is refused on the error stream. handleCommandLine walks the arguments once, left to right,
 * and stops at the first one that decides the outcome, so the caller goes on only when it returns
 * no value.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

namespace platform {
namespace {

// Exit status for a refused command line; help and version exit with 0.
constexpr int usageError = 2;

// The toolkit's own options that the programs pass on untouched; the
// toolkit accepts them with one or two dashes.
constexpr std::array<std::string_view, 14> toolkitOptionsWithValue = {"platform",        "platformpluginpath",
                                                                      "platformtheme",   "plugin",
                                                                      "qwindowgeometry", "qwindowtitle",
                                                                      "qwindowicon",     "geometry",
                                                                      "title",           "name",
                                                                      "display",         "style",
                                                                      "stylesheet",      "session"};
constexpr std::array<std::string_view, 4> toolkitOptionsAlone = {"reverse", "widgetcount", "nograb", "dograb"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "-platform" and "--platform" both name the option "platform".
std::string_view optionName(std::string_view argument) {
    // Plain words, a lone dash and a lone double dash yield an empty name, which the caller
    // reports as an unexpected argument.
    if (argument.starts_with("--"))
        return argument.substr(2);
    if (argument.starts_with("-"))
        return argument.substr(1);
    return {};
}

void printUsage(const ProgramDescription& program, std::ostream& out) {
    out << "Usage: " << program.name << " [OPTION]\n"
        << program.summary << "\n\n"
        << "Options:\n"
        << "  -h, --help       show this help and exit\n"
        << "      --version    show the version and exit\n\n"
        << "The program takes no other arguments. Options of the Qt toolkit, such as\n"
        << "-platform NAME or -style NAME, are passed on to it.\n";
}

// Always returns usageError, so callers can return its result directly as the exit status.
int refuse(const ProgramDescription& program, const std::string& message, std::ostream& err) {
    err << program.name << ": " << message << "\n"
        << "Try '" << program.name << " --help' for more information.\n";
    return usageError;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // Help and version act at once, even if a bad argument follows them; a bad argument before
        // them is refused first.
        if (argument == "--help" || argument == "-h") {
            printUsage(program, out);
            return 0;
        }
        if (argument == "--version") {
            out << program.name << ' ' << program.version << '\n';
            return 0;
        }
        const std::string_view name = optionName(argument);
        if (contains(toolkitOptionsAlone, name))
            continue;
        if (contains(toolkitOptionsWithValue, name)) {
            // For argv prog -style fusion, -style at index 1 has its value at index 2, which is
            // then skipped; with no value left, -style is refused.
            if (index + 1 >= argc)
                return refuse(program, "option '" + std::string(argument) + "' needs a value", err);
            ++index;
            continue;
        }
        if (name.empty())
            return refuse(program, "unexpected argument '" + std::string(argument) + "'", err);
        return refuse(program, "unknown option '" + std::string(argument) + "'", err);
    }
    // No value means the program should go on and start.
    return std::nullopt;
}

}  // namespace platform
