// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, as the window system shows it in title bars, task bars
// and switchers.
#pragma once

#include <QIcon>

namespace platform {

// The sizes the icon is drawn in (resources/icons/dorvanta-<size>.png).
inline constexpr int programIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon with every drawn size, so that no size is scaled from another.
QIcon programIcon();

} // namespace platform
