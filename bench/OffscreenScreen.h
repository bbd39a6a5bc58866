#pragma once
// The offscreen platform with one screen of a chosen size, set up before the
// application object exists.

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <cstdlib>

namespace benchsupport {

// Writes the platform's screen configuration into `config` (which must live
// as long as the application) and selects it.
inline void useOffscreenScreen(QTemporaryFile& config, int width, int height) {
    config.open();
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"Bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.flush();
    const QByteArray platform = "offscreen:configfile=" + config.fileName().toUtf8();
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
}

}  // namespace benchsupport
