// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Modules.h"

#include <QDir>
#include <QLibrary>

namespace platform {

QFunctionPointer resolveInModule(const QStringList& folders, const char* module,
                                 const char* symbol) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        // QLibrary leaves the module loaded when the object goes.
        QLibrary library(QDir(folder).filePath(QString::fromLatin1(module)));
        if (const QFunctionPointer found = library.resolve(symbol)) return found;
    }
    return nullptr;
}

} // namespace platform
