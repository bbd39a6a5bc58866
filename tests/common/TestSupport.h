#pragma once

#include "platform/FileChooser.h"
#include "platform/Notifier.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QObject;
class QWidget;

namespace testsupport {

// Records every beep and message box and answers confirmations from a queue
// (Yes when the queue is empty). Installed for its lifetime.
class RecordingNotifier final : public platform::Notifier {
public:
    RecordingNotifier();
    ~RecordingNotifier() override;

    void beep() override { ++beeps; }
    void information(const QString& text, const QString& caption) override;
    bool confirm(const QString& text, const QString& caption) override;
    void error(const QString& text) override;

    int beeps = 0;
    QStringList informations;   // texts of information boxes
    QStringList confirmations;  // texts of confirmation boxes
    QStringList errors;
    std::deque<bool> answers;  // next answers to confirmations
};

// Answers every file dialog with `answer` and records the requests, in place
// of the file dialog. Installed for its lifetime.
class RecordingFileChooser {
public:
    explicit RecordingFileChooser(QString answer = QString());
    ~RecordingFileChooser();
    RecordingFileChooser(const RecordingFileChooser&) = delete;
    RecordingFileChooser& operator=(const RecordingFileChooser&) = delete;

    QString answer;
    std::vector<platform::FileRequest> requests;
};

// Finds a descendant (or the object itself) by objectName; fails the test
// when it is missing.
template <typename T>
T* find(QObject* root, const QString& name);

}  // namespace testsupport

#include "common/TestSupport.inl"
