#include "platform/ProgramIcon.h"

#include <QFile>

// Outside the namespace: the resource's initialiser is a global function.
static void initProgramIconResources() { Q_INIT_RESOURCE(programicons); }

namespace platform {

QIcon programIcon(const QString& program) {
    // The resources live in a static library: without this call the linker
    // may leave them out.
    initProgramIconResources();
    QIcon icon;
    for (const int size : programIconSizes) {
        const QString file = QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(program);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace platform
