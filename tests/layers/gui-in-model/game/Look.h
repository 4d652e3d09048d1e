// SPDX-License-Identifier: GPL-3.0-or-later
// A model header that reaches for a GUI type: the layer check refuses it.
#pragma once

#include <QtGui/QColor>
