/*
 * Installs recording objects into the platform layer for their lifetime. Each constructor
 * registers the object and each destructor clears the registration, so messages, confirmations and
 * file requests raised in between are kept in its lists.
 */
#include "common/TestSupport.h"

namespace testsupport {

RecordingNotifier::RecordingNotifier() { platform::setNotifier(this); }
RecordingNotifier::~RecordingNotifier() { platform::setNotifier(nullptr); }

void RecordingNotifier::information(const QString& text, const QString&) { informations << text; }

bool RecordingNotifier::confirm(const QString& text, const QString&) {
    confirmations << text;
    // An empty queue gives true; otherwise queued answers are used front first, one per
    // confirmation.
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingNotifier::error(const QString& text) { errors << text; }

RecordingFileChooser::RecordingFileChooser(QString answer) : answer(std::move(answer)) {
    platform::setFileChooser([this](const platform::FileRequest& request) {
        requests.push_back(request);
        return this->answer;
    });
}

RecordingFileChooser::~RecordingFileChooser() { platform::setFileChooser({}); }

}  // namespace testsupport
