// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Desktop.h"

#include <QDesktopServices>

namespace platform {

void DesktopShell::open(const QUrl& url) {
    // The success flag of openUrl is dropped, so a failure passes silently.
    QDesktopServices::openUrl(url);
}

} // namespace platform
