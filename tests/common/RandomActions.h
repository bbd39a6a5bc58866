#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QAction;
class QTimer;
class QWidget;

namespace testsupport {

// Seed and number of actions of a random-action run: RANDOM_ACTION_SEED and
// RANDOM_ACTION_STEPS from the environment, else the given defaults (short,
// for the continuous-integration run).
struct RandomActionSettings {
    uint32_t seed = 1;
    int steps = 0;
    static RandomActionSettings fromEnvironment(uint32_t defaultSeed, int defaultSteps);
};

// An optional kind of action: on unless the environment variable is "0".
bool actionKindEnabled(const char* variable);

// The random choices of one run, drawn from one explicitly seeded generator,
// and the last actions taken, so that a failure can name the seed and the
// road that led to it.
class RandomActions {
public:
    explicit RandomActions(uint32_t seed);

    uint32_t seed() const { return seed_; }
    int below(int count);                  // 0..count-1
    int between(int lowest, int highest);  // both ends included
    bool chance(double probability);
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[size_t(below(int(items.size())))];
    }

    // Whole numbers as a user might type them: junk, blanks, signs, hex,
    // 16- and 32-bit extremes and plain small values.
    QString junkInteger();
    // Decimal numbers: commas, exponents, huge and tiny values, junk.
    QString junkReal();
    // A window size, moderate most of the time, now and then 0 by 0 or as
    // large as 4000 by 2500.
    QSize windowSize();

    // Notes an action; the log keeps the last kKeptActions.
    void log(const QString& action);
    int actionCount() const { return count_; }
    // Prints a line only while every action is traced (RANDOM_ACTION_TRACE=1).
    void trace(const QString& line) const;
    // The seed, the number of actions taken and the last actions, for a
    // failure message.
    std::string report() const;

    static constexpr int kKeptActions = 50;

private:
    std::mt19937 engine_;
    uint32_t seed_;
    bool trace_;  // RANDOM_ACTION_TRACE=1 prints every action as it happens
    std::deque<QString> last_;
    int count_ = 0;
};

// Types `text` into the widget key by key, also characters that have no
// key of their own on a plain keyboard.
void typeText(QWidget* widget, const QString& text);

// Whether a user can reach the menu item: it and every menu above it are
// visible and enabled.
bool reachable(const QAction* item);

// While it lives, answers every modal window that opens (the programs show
// their dialogs with exec(), which would block the run): `answer` may type
// into the dialog and closes it; whatever is still open afterwards is
// rejected. A dialog opened from inside `answer` needs an answerer of its own
// there (a timer does not fire again while its own handler runs). Nothing
// happens when no modal window appears.
class ModalAnswerer {
public:
    using Answer = std::function<void(QWidget* modal)>;
    explicit ModalAnswerer(Answer answer);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

private:
    void answerOpenModal();

    Answer answer_;
    QTimer* timer_;
    QWidget* busyWith_ = nullptr;
};

}  // namespace testsupport
