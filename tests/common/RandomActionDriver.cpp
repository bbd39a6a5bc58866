/*
 * Carries out the shared parts of a random-action run. step calls the subclass's hooks in a fixed
 * order: beforeAction, then act, then event processing and deferred deletions, then afterAction
 * and checkPromises, so the checks see the program after the action's events have been handled.
 * Each helper logs its action through random, so a failure report lists every action, including
 * menu items that were skipped. runRandomActions repeats step and stops at the first false.
 */
#include "common/RandomActionDriver.h"

#include "platform/HelpViewer.h"
#include "platform/MdiForm.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

namespace testsupport {

// Sending the posted DeferredDelete events deletes objects queued with deleteLater now, rather
// than whenever an event loop next runs.
RandomActionDriver::~RandomActionDriver() {
    platform::helpViewer().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool RandomActionDriver::step() {
    beforeAction();
    act();
    QCoreApplication::processEvents();
    // processEvents does not handle DeferredDelete events, so they are sent explicitly;
    // afterAction and checkPromises then see windows the action closed as already deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    afterAction();
    return checkPromises();
}

// Always returns false, so a checkPromises can end with return fail(...); step passes that false
// on and runRandomActions prints broken.
bool RandomActionDriver::fail(const QString& promise) {
    broken = promise;
    return false;
}

void RandomActionDriver::triggerMenuItem(QAction* item, bool hasKey, const ModalAnswerer::Answer& answer) {
    // Items with a key are triggered even when hidden or disabled in the menus. Other items that
    // cannot be reached are only logged as not reachable, so the report still shows the attempt.
    if (!hasKey && !reachable(item)) {
        random.log(QStringLiteral("menu %1 (not reachable)").arg(item->objectName()));
        return;
    }
    random.log(QStringLiteral("menu %1").arg(item->objectName()));
    // The answerer must exist before trigger, because a dialog opened with exec() inside trigger
    // would block; its timer fires inside that modal loop. It lives until this method returns,
    // after processEvents.
    ModalAnswerer answerer(answer);
    item->trigger();
    QCoreApplication::processEvents();
}

void RandomActionDriver::moveAtRandom(QAbstractSlider* bar) {
    const QAbstractSlider::SliderAction moves[] = {
        QAbstractSlider::SliderToMinimum,   QAbstractSlider::SliderToMaximum,     QAbstractSlider::SliderPageStepAdd,
        QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub};
    // The index is the logged number. For example, move 3 is SliderPageStepSub, and moves 0 and 1
    // go straight to a limit.
    const int move = random.below(6);
    bar->triggerAction(moves[move]);
    random.log(QStringLiteral("%1 move %2 -> %3").arg(bar->objectName()).arg(move).arg(bar->value()));
}

bool RandomActionDriver::frameAction(platform::MdiForm* form, bool mayClose) {
    QMdiSubWindow* frame = form->frame();
    // With mayClose false only 0 to 2 can be drawn, so the closing default branch never runs. With
    // mayClose true each of the four is equally likely.
    switch (random.below(mayClose ? 4 : 3)) {
        case 0:
            random.log(form->objectName() + " minimise");
            frame->showMinimized();
            return false;
        case 1:
            random.log(form->objectName() + " maximise");
            frame->showMaximized();
            return false;
        case 2:
            random.log(form->objectName() + " restore");
            frame->showNormal();
            return false;
        default:
            random.log(form->objectName() + " close button");
            frame->close();
            return true;
    }
}

void RandomActionDriver::resizeMainWindow(QWidget* mainWindow, QSize size) {
    // Maximised in about 30 percent of calls. Otherwise showNormal comes first, so the resize
    // applies to a window that may still be maximised.
    if (random.chance(0.3)) {
        random.log("main window maximised");
        mainWindow->showMaximized();
    } else {
        random.log(QStringLiteral("main window resized to %1x%2").arg(size.width()).arg(size.height()));
        mainWindow->showNormal();
        mainWindow->resize(size);
    }
}

void runRandomActions(RandomActionDriver& driver, QWidget* mainWindow, const RandomActionSettings& settings,
                      const std::function<std::string()>& summary) {
    // ASSERT_TRUE returns from this function on failure, so the loop stops at the first broken
    // promise and the summary is printed only after a full run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    for (int i = 0; i < settings.steps; ++i)
        ASSERT_TRUE(driver.step()) << driver.broken.toStdString() << "\n" << driver.random.report();
    std::cout << "[ random ] " << settings.steps << " actions, seed " << settings.seed << ", " << summary() << "\n";
}

}  // namespace testsupport
