// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the six windows of the program in their fixed order: the main
// window first, whose construction runs the whole start-up sequence, then the
// settings, about, new-record, password and synchronisation dialogs.
#pragma once

#include "platform/Services.h"

#include <memory>

class Tfrm_Dorvanta;

std::unique_ptr<Tfrm_Dorvanta> createProgramWindows(platform::Services services = {});
