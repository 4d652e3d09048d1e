// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/Hlavny.h"

// Hands the services over to the window; the caller owns the result.
std::unique_ptr<Tfrm_Dorvanta> createProgramWindows(platform::Services services) {
    return std::make_unique<Tfrm_Dorvanta>(std::move(services));
}
