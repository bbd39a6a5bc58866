#pragma once
// Message boxes for the soak runs: answered at once (nobody is there to read
// them); an error box's text still goes to stderr, since it means trouble.

#include "platform/Notifier.h"

#include <QString>

#include <cstdio>

namespace soak {

class SilentNotifier final : public platform::Notifier {
public:
    void beep() override {}
    void information(const QString&, const QString&) override {}
    bool confirm(const QString&, const QString&) override { return true; }
    void error(const QString& text) override { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); }
};

}  // namespace soak
