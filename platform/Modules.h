// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own modules, which lie beside the executable and are loaded
// when what they hold is first needed (the charts, the printers), so that
// the start never loads the Qt modules they link.
#pragma once

#include <QFunctionPointer>
#include <QStringList>

namespace platform {

// The function `symbol` of the module `module` (its file without the
// system's suffix) in the first of `folders` that holds one; nothing when
// none does. A module found stays loaded for the rest of the run.
QFunctionPointer resolveInModule(const QStringList& folders, const char* module,
                                 const char* symbol);

} // namespace platform
