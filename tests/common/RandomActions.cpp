/*
 * Provides the random choices and helpers of a random-action run. Every draw goes through the
 * single mt19937 engine_ seeded in the constructor, so one seed repeats the same choices as long
 * as the calls come in the same order. log keeps the last kKeptActions entries, and report
 * combines them with the seed into a replay hint. Settings and the trace flag come from
 * environment variables read by environmentNumber. ModalAnswerer uses a zero-interval timer that
 * fires inside a dialog's exec() loop to answer and close the open modal window.
 */
#include "common/RandomActions.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace testsupport {

namespace {

// A value is used only when the whole text is a base-10 number. For example, "12x" stops strtol at
// x and gives the fallback, and an unset or empty variable gives it too. strtol skips leading
// blanks, so " 7" reads as 7.
long environmentNumber(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' ? value : fallback;
}

}  // namespace

RandomActionSettings RandomActionSettings::fromEnvironment(uint32_t defaultSeed, int defaultSteps) {
    RandomActionSettings settings;
    // The long is converted to uint32_t modulo 2^32, so for example -1 becomes 4294967295.
    settings.seed = uint32_t(environmentNumber("RANDOM_ACTION_SEED", long(defaultSeed)));
    settings.steps = int(environmentNumber("RANDOM_ACTION_STEPS", defaultSteps));
    return settings;
}

// Any whole number other than 0 enables the kind. Text that is not a whole number falls back to 1,
// so "no" leaves the kind on.
bool actionKindEnabled(const char* variable) { return environmentNumber(variable, 1) != 0; }

RandomActions::RandomActions(uint32_t seed)
    : engine_(seed), seed_(seed), trace_(environmentNumber("RANDOM_ACTION_TRACE", 0) != 0) {}

// For count 1 or less, 0 is returned without touching the engine, so such calls do not shift later
// draws.
int RandomActions::below(int count) { return count <= 1 ? 0 : between(0, count - 1); }

int RandomActions::between(int lowest, int highest) {
    // uniform_int_distribution needs lowest <= highest and includes both ends, so between(0, 8)
    // yields one of nine values.
    return std::uniform_int_distribution<int>(lowest, highest)(engine_);
}

bool RandomActions::chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }

QString RandomActions::junkInteger() {
    static const std::vector<QString> fixed = {
        "",       " ",     "abc",    "-",          "+",           "$",           "$7FFF",       "$FFFF",
        "$10000", "$-1",   "32767",  "32768",      "-32768",      "-32769",      "65535",       "65536",
        "70000",  "30000", "-30000", "2147483647", "2147483648",  "-2147483648", "99999999999", "0",
        "-0",     "+5",    " 4",     "4 ",         "1e3",         "3.5",         "1,5",         "12x",
        "x12",    "--1",   "ä",      "\t7",        "000000000020"};
    // The four sources are equally likely: a fixed edge case, a small number, a number that may
    // lie beyond the 16-bit range, or random characters.
    switch (below(4)) {
        case 0: return pick(fixed);
        case 1: return QString::number(between(-25, 25));
        case 2: return QString::number(between(-40000, 40000));
        default: {
            // A few random printable characters.
            static const QString alphabet = QStringLiteral("0123456789+-$.,eE xAaFfö");
            QString text;
            // The length comes from between(0, 8), so this branch can return an empty text as
            // well.
            for (int i = between(0, 8); i > 0; --i)
                text += alphabet[below(int(alphabet.size()))];
            return text;
        }
    }
}

QString RandomActions::junkReal() {
    static const std::vector<QString> fixed = {
        "",      "abc",   "0",      "-1",    "0.001",  "0,001", "1,5",      "2.5",  "3.5",
        "399.5", "400.5", "1e-300", "1e999", "-1e999", "1e308", "4.9e-324", "1e-5", "0.004",
        "0.005", "12x",   ".",      "-.",    "1e",     "1e+",   "NaN",      "inf",  "999999999999999999999",
        "5E2",   " 7",    "7 ",     "0x10",  "$10"};
    switch (below(4)) {
        case 0: return pick(fixed);
        case 1: return QString::number(between(-10, 500));
        case 2:
            // QString::number rounds the value to the drawn number of decimals; for example,
            // 123.4567 with 2 decimals gives "123.46".
            return QString::number(std::uniform_real_distribution<double>(0.0, 1000.0)(engine_), 'f', between(0, 4));
        default: {
            static const QString alphabet = QStringLiteral("0123456789.,eE+- x");
            QString text;
            for (int i = between(0, 10); i > 0; --i)
                text += alphabet[below(int(alphabet.size()))];
            return text;
        }
    }
}

QSize RandomActions::windowSize() {
    // Kinds 0 to 3 each have a 1 in 20 chance. The other 16 in 20 give a moderate size between
    // 60x40 and 500x360.
    const int kind = below(20);
    if (kind == 0)
        return QSize(0, 0);
    if (kind == 1)
        return QSize(4000, 2500);
    if (kind == 2)
        return QSize(between(0, 4000), between(0, 2500));
    if (kind == 3)
        return QSize(between(0, 20), between(0, 20));
    return QSize(between(60, 500), between(40, 360));
}

void RandomActions::log(const QString& action) {
    // count_ counts every logged action, not just the kept ones, so entry numbers keep rising
    // after old entries are dropped; the 51st call drops entry #1.
    ++count_;
    last_.push_back(QStringLiteral("#%1 %2").arg(count_).arg(action));
    if (trace_)
        std::cout << last_.back().toStdString() << std::endl;
    while (last_.size() > size_t(kKeptActions))
        last_.pop_front();
}

void RandomActions::trace(const QString& line) const {
    if (trace_)
        std::cout << "    " << line.toStdString() << std::endl;
}

std::string RandomActions::report() const {
    std::ostringstream out;
    // RANDOM_ACTION_STEPS is given the number of logged actions. That equals the number of steps
    // only when each step logs exactly one action.
    out << "seed " << seed_ << " (replay: RANDOM_ACTION_SEED=" << seed_ << " RANDOM_ACTION_STEPS=" << count_
        << "), last actions:\n";
    for (const QString& action : last_)
        out << "  " << action.toStdString() << '\n';
    return out.str();
}

void typeText(QWidget* widget, const QString& text) {
    // Key_unknown with the character as text delivers it as typed text, so characters without a
    // key code, such as ä, still arrive.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

bool reachable(const QAction* item) {
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    // Only the first QMenu among the associated objects is followed. The climb ends at an action
    // with no menu above it, which counts as on the menu bar. For example, an item in a submenu is
    // reachable only when it, the submenu's action and the top menu's action are all visible and
    // enabled.
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return reachable(menu->menuAction());
    return true;  // on the menu bar
}

// timer_ has no parent and is deleted in the destructor. Interval 0 makes it fire on each pass of
// whichever event loop is running, including the one inside exec().
ModalAnswerer::ModalAnswerer(Answer answer) : answer_(std::move(answer)), timer_(new QTimer) {
    timer_->setInterval(0);
    // The lambda captures this, which holds because the timer is deleted together with the
    // answerer.
    QObject::connect(timer_, &QTimer::timeout, [this] { answerOpenModal(); });
    timer_->start();
}

ModalAnswerer::~ModalAnswerer() { delete timer_; }

void ModalAnswerer::answerOpenModal() {
    QWidget* modal = QApplication::activeModalWidget();
    // The modal window currently being answered, kept in busyWith_, is skipped, and so is a hidden
    // one.
    if (!modal || modal == busyWith_ || !modal->isVisible())
        return;
    // The previous busyWith_ is saved and restored, so a nested call leaves the outer value in
    // place.
    QWidget* outer = busyWith_;
    busyWith_ = modal;
    if (answer_)
        answer_(modal);
    // Whatever the answer left open is closed, so that nothing blocks.
    if (modal->isVisible()) {
        // QDialog::reject ends exec() with Rejected; any other modal widget is closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    busyWith_ = outer;
}

}  // namespace testsupport
