// SPDX-License-Identifier: GPL-3.0-or-later
// What the game hands to the desktop around it: documents and web addresses
// to open in the programs the user chose for them (print jobs go to the
// printers of platform/Printing.h). It is a service of the main window, so
// that a test records what would be opened.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace platform {

// The desktop's "open" action for a local document or a web address.
class Shell {
public:
    virtual ~Shell() = default;
    // Whether the desktop could open it is not reported: the game does not
    // check it.
    virtual void open(const QUrl& url) = 0;
};

// The desktop's own handler of the address (QDesktopServices).
class DesktopShell final : public Shell {
public:
    void open(const QUrl& url) override;
};

} // namespace platform
