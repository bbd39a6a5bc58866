/*
 * Saves and copies pictures. shownPicture grabs a widget's pixels at one pixel per device pixel.
 * savePicture writes a PNG through QSaveFile, so only a committed file replaces the target.
 * savePictureAs wraps it in a file dialog that remembers the folder for the session, and failures
 * become a readable text shown by the error box.
 */
#include "platform/PictureExport.h"

#include "platform/FileChooser.h"
#include "platform/Notifier.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace platform {
namespace {

QString cannotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("The picture cannot be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), reason);
}

// The folder the save dialog opens in: the one used last in this session.
QString& lastFolder() {
    // Set to the pictures folder on first call; savePictureAs later assigns the folder the person
    // chose.
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder;
}

}  // namespace

QImage shownPicture(QWidget* widget) {
    QPixmap pixmap = widget->grab();
    // One picture pixel per screen pixel, also on scaled screens.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap.toImage();
}

QString savePicture(const QImage& picture, const QString& fileName) {
    if (picture.isNull())
        return cannotSave(fileName, QStringLiteral("there is no picture"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotSave(fileName, file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // When the file itself failed (such as a full disk) its error says more; otherwise the
        // writer's error is used.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        // Discards the temporary file, so the target keeps its older contents.
        file.cancelWriting();
        return cannotSave(fileName, reason);
    }
    if (!file.commit())
        return cannotSave(fileName, file.errorString());
    return QString();
}

void copyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

bool savePictureAs(QWidget* parent, const QImage& picture, const QString& suggestedName) {
    // A window's caption may hold a slash; the name shows the format.
    QString name = suggestedName;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        name += QStringLiteral(".png");
    const QString suggestedPath = QDir(lastFolder()).filePath(name);
    const QString fileName = chooseSaveFile(parent, QStringLiteral("Save picture as"), suggestedPath,
                                            QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png"));
    if (fileName.isEmpty())
        return false;
    // The folder is remembered even when the save then fails.
    lastFolder() = QFileInfo(fileName).absolutePath();
    const QString failure = savePicture(picture, fileName);
    if (!failure.isEmpty()) {
        notifier().error(failure);
        return false;
    }
    return true;
}

}  // namespace platform
