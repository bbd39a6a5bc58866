#pragma once

#include "common/RandomActions.h"
#include "common/TestSupport.h"

#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QAbstractSlider;
class QAction;
class QMdiSubWindow;
class QWidget;

namespace platform {
class MdiForm;
}

namespace testsupport {

// Drives one program at random, as a user would: a subclass starts the
// program, takes one action at a time (act) and checks the program's
// promises after it (checkPromises); the driver does the rest and offers the
// actions both programs have (menu items, slider moves, child frames,
// resizes).
class RandomActionDriver {
public:
    explicit RandomActionDriver(uint32_t seed) : random(seed) {}
    // Closes the help viewer; the subclass has deleted its main window.
    virtual ~RandomActionDriver();
    RandomActionDriver(const RandomActionDriver&) = delete;
    RandomActionDriver& operator=(const RandomActionDriver&) = delete;

    // One random action; false when the program broke one of its promises
    // (named in `broken`).
    bool step();

    RandomActions random;
    RecordingNotifier notifier;
    QString broken;

protected:
    virtual void act() = 0;
    // Runs before the action and after it (its events handled), to note what
    // it led to.
    virtual void beforeAction() {}
    virtual void afterAction() {}
    virtual bool checkPromises() = 0;

    bool fail(const QString& promise);

    // A menu item, triggered when a user could reach it (or always, for
    // items that also have a key); `answer` answers the dialogs it opens.
    void triggerMenuItem(QAction* item, bool hasKey, const ModalAnswerer::Answer& answer);
    // One of the six moves of a scroll bar, often into its limits.
    void moveAtRandom(QAbstractSlider* bar);
    // A child window's frame minimised, maximised, restored or, when
    // `mayClose`, closed by its close button; true when it was closed.
    bool frameAction(platform::MdiForm* form, bool mayClose);
    // The main window maximised now and then, else set to `size`.
    void resizeMainWindow(QWidget* mainWindow, QSize size);
};

// Waits for the main window, runs settings.steps actions and fails at the
// first broken promise with the seed and the last actions; prints the
// number of actions and `summary` at the end.
void runRandomActions(RandomActionDriver& driver, QWidget* mainWindow, const RandomActionSettings& settings,
                      const std::function<std::string()>& summary);

}  // namespace testsupport
