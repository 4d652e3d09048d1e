// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the main window of the program, whose construction runs the whole
// start-up sequence. The other five windows (settings, about, new record,
// password, synchronisation) are made when they are first shown.
#pragma once

#include "platform/Services.h"

#include <memory>

class Tfrm_Dorvanta;

std::unique_ptr<Tfrm_Dorvanta> createProgramWindows(platform::Services services = {});
