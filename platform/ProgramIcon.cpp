// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QString>

// The icons live in the design pictures' resource file, which a static
// library must register by hand (see platform/Jpeg.cpp); registering it again
// is harmless. Q_INIT_RESOURCE must be used outside any namespace.
static void registerIcons() {
    Q_INIT_RESOURCE(pictures);
}

namespace platform {

QIcon programIcon() {
    registerIcons();
    QIcon icon;
    for (int size : programIconSizes)
        icon.addFile(QStringLiteral(":/icons/dorvanta-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace platform
