// SPDX-License-Identifier: GPL-3.0-or-later
// A records header that includes the rules above it: the layer check
// refuses it.
#pragma once

#include "rules/GameModel.h"
