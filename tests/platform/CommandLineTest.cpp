/*
 * Feeds argument lists to handleCommandLine and checks its answer: the exit status, the start of
 * stdout and all of stderr. An empty exit status means the program is to start. Every case puts an
 * absolute path first as the program name, yet the messages use the name from the
 * ProgramDescription. The last test checks that the name and version are printed exactly as the
 * description gives them.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const platform::ProgramDescription orbivis{"orbivis", "1.0", "Shows the wave functions."};

struct CommandLineCase {
    std::vector<const char*> arguments;  // after the program's name
    std::optional<int> exitStatus;       // empty: the program starts
    std::string out;                     // start of what goes to stdout
    std::string err;                     // all that goes to stderr
};

// Lets googletest name a failing case by its arguments.
void PrintTo(const CommandLineCase& c, std::ostream* stream) {
    for (const char* argument : c.arguments)
        *stream << argument << ' ';
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersOrStartsOrRefuses) {
    const CommandLineCase& c = GetParam();
    std::vector<const char*> argv{"/usr/bin/orbivis"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    // Both sides are std::optional<int>, so "start the program" and each exit status are told
    // apart.
    EXPECT_EQ(platform::handleCommandLine(static_cast<int>(argv.size()), argv.data(), orbivis, out, err), c.exitStatus);
    // stdout is compared only up to the expected prefix, since the help text goes on beyond the
    // lines given. An empty prefix demands no output at all.
    if (c.out.empty()) {
        EXPECT_EQ(out.str(), "");
    } else {
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
    }
    EXPECT_EQ(err.str(), c.err);
}

// Every refusal ends with this line and exit status 2.
const std::string tryHelp = "Try 'orbivis --help' for more information.\n";

// Toolkit options take the next word as their value, with one dash or two. "-style fusion
// --version" therefore skips the style and still answers with the version. "-platform" with
// nothing after it is refused, and so is any word without a dash.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(CommandLineCase{{}, std::nullopt, "", ""},
                      CommandLineCase{{"--help"}, 0, "Usage: orbivis [OPTION]\nShows the wave functions.\n", ""},
                      CommandLineCase{{"-h"}, 0, "Usage: orbivis [OPTION]\n", ""},
                      CommandLineCase{{"--version"}, 0, "orbivis 1.0\n", ""},
                      // The toolkit's options, with one or two dashes, and their values.
                      CommandLineCase{{"-platform", "offscreen"}, std::nullopt, "", ""},
                      CommandLineCase{{"--platform", "offscreen", "-reverse"}, std::nullopt, "", ""},
                      CommandLineCase{{"-style", "fusion", "--version"}, 0, "orbivis 1.0\n", ""},
                      CommandLineCase{{"-platform"}, 2, "", "orbivis: option '-platform' needs a value\n" + tryHelp},
                      CommandLineCase{{"--colour"}, 2, "", "orbivis: unknown option '--colour'\n" + tryHelp},
                      CommandLineCase{{"-x"}, 2, "", "orbivis: unknown option '-x'\n" + tryHelp},
                      CommandLineCase{{"--help=all"}, 2, "", "orbivis: unknown option '--help=all'\n" + tryHelp},
                      CommandLineCase{{"data.dat"}, 2, "", "orbivis: unexpected argument 'data.dat'\n" + tryHelp},
                      CommandLineCase{{"-"}, 2, "", "orbivis: unexpected argument '-'\n" + tryHelp},
                      // The first word it cannot use ends the program, before a later --help.
                      CommandLineCase{
                          {"--colour", "--help"}, 2, "", "orbivis: unknown option '--colour'\n" + tryHelp}));

TEST(CommandLine, VersionIsPrintedAsGiven) {
    const platform::ProgramDescription streuwerk{"streuwerk", "2.3.1", "Scatters."};
    const char* argv[] = {"streuwerk", "--version"};
    std::ostringstream out;
    std::ostringstream err;
    // Here argv[0] carries no path and the version has three parts. Both come out unchanged.
    EXPECT_EQ(platform::handleCommandLine(2, argv, streuwerk, out, err), 0);
    EXPECT_EQ(out.str(), "streuwerk 2.3.1\n");
}

}  // namespace
