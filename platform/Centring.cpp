// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Centring.h"

#include <QWidget>

void centreOn(QWidget* widget, int centre) {
    widget->adjustSize();
    // The width is read after adjustSize(), so it fits the current text.
    widget->move(centredLeft(centre, widget->width()), widget->y());
}
