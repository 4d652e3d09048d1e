// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, as the window system shows it in title bars, task bars
// and switchers, and as the about box shows it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace platform {

// The sizes the icon is drawn in (resources/icons/dorvanta-<size>.png); the
// installed menu icons are these files too.
inline constexpr int programIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The sizes the window's icon offers the window system: those a window
// manager draws a window's icon at, from the title bar to the switcher. The
// larger drawn sizes serve screens of twice the density; launchers and
// overviews show the installed icons of the menu entry, which they find by
// the window's class.
inline constexpr int windowIconSizes[] = {16, 22, 24, 32, 48, 64};

// The icon of the program. Each drawn size is decoded the first time anything
// asks for it, and only then, and kept for the rest of the run: a size the
// window system never asks for is never decoded. A size between the drawn
// ones is scaled down from the next larger one.
QIcon programIcon();

// The icon for a place of size x size pixels on a screen of the given device
// pixel ratio, from the same decoded pictures as the window's icon.
QPixmap programIconPicture(int size, qreal devicePixelRatio);

} // namespace platform
