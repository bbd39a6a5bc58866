#!/usr/bin/env bash
# The tidy-code checks of the test command, one per call:
#   lint.sh format           every C++ source formatted as .clang-format says
#   lint.sh tidy BUILD       clang-tidy's checks (.clang-tidy) on the programs
#   lint.sh includes BUILD   no project header included without being used
# BUILD is a configured build folder (its compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/.."

# From git where this is a checkout, else from the folders.
program_sources() {
    git ls-files 'platform/*.cpp' 'orbivis/*.cpp' 'streuwerk/*.cpp' 2>/dev/null ||
        find platform orbivis streuwerk -name '*.cpp'
}
all_sources() {
    git ls-files '*.cpp' '*.h' '*.inl' 2>/dev/null ||
        find . \( -name '*.cpp' -o -name '*.h' -o -name '*.inl' \) -not -path './build*'
}

case "${1:-}" in
format)
    files=$(all_sources)
    # --Werror turns every change clang-format would make into an error.
    if ! clang-format --dry-run --Werror $files; then
        echo "Sources not formatted: run  clang-format -i \$(git ls-files '*.cpp' '*.h' '*.inl')"
        exit 1
    fi
    echo "all $(echo "$files" | wc -w) sources formatted"
    ;;
tidy)
    build=${2:?build folder}
    program_sources | xargs -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet 2>/dev/null > "$build/clang-tidy.log" || true
    if grep -qE '(warning|error): ' "$build/clang-tidy.log"; then
        grep -E -A3 '(warning|error): ' "$build/clang-tidy.log"
        exit 1
    fi
    echo "clang-tidy: no findings in $(program_sources | wc -l) sources"
    ;;
includes)
    build=${2:?build folder}
    # include-what-you-use knows which headers a file really uses. Only the
    # project's own headers are judged: without a mapping of Qt's
    # forwarding headers its advice on <QString> and the like is noise.
    iwyu_tool -j "$(nproc)" -p "$build" $(program_sources) -- -Xiwyu --no_fwd_decls \
        > "$build/include-what-you-use.log" 2>&1 || true
    if grep -E ': (error|fatal error): ' "$build/include-what-you-use.log"; then
        echo "include-what-you-use could not read every source (see above)"
        exit 1
    fi
    unused=$(awk '/should remove these lines:/ { file = $1; next } /^$/ { file = "" }
                  file != "" && /^- #include "/ { print file ": " substr($0, 3) }' "$build/include-what-you-use.log")
    if [[ -n $unused ]]; then
        echo "Project headers included but not used:"
        echo "$unused"
        exit 1
    fi
    echo "includes: every project header included is used"
    ;;
*)
    echo "usage: $0 format | tidy BUILD | includes BUILD" >&2
    exit 2
    ;;
esac
