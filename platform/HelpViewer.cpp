#include "platform/HelpViewer.h"

#include "platform/Notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace platform {

QString helpResource(const QString& helpFile) {
    initHelpResources();
    const QString base = QFileInfo(helpFile).completeBaseName().toLower();
    if (base.isEmpty())
        return QString();
    const QString path = QStringLiteral(":/help/") + base + QStringLiteral(".html");
    return QFile::exists(path) ? path : QString();
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
    resize(640, 560);
}

bool HelpViewer::showContents(const QString& helpFile) {
    const QString resource = helpResource(helpFile);
    if (resource.isEmpty()) {
        notifier().error(QStringLiteral("The help file %1 cannot be found.").arg(helpFile));
        return false;
    }
    currentFile_ = helpFile;
    setSource(QUrl(QStringLiteral("qrc") + resource));
    setWindowTitle(documentTitle().isEmpty() ? helpFile : documentTitle());
    show();
    raise();
    activateWindow();
    return true;
}

HelpViewer& helpViewer() {
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running.
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *viewer;
}

}  // namespace platform
