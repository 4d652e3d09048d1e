// SPDX-License-Identifier: GPL-3.0-or-later
// A board header that includes a dialog, a folder on its own floor: the
// layer check refuses it.
#pragma once

#include "dialogs/Heslo.h"
