// SPDX-License-Identifier: GPL-3.0-or-later
// Centring a label on a vertical line. Every dialog lays out its centred
// labels this way, each time its texts may have changed their widths.
#pragma once

class QWidget;

// The left edge of a widget of the given width centred on x = centre: centre
// minus half the width, the half truncated towards zero.
constexpr int centredLeft(int centre, int width) {
    return centre - width / 2;
}

// Sizes the widget to its text and moves it so that it is centred on
// x = centre; its top stays where it is.
void centreOn(QWidget* widget, int centre);
