// SPDX-License-Identifier: GPL-3.0-or-later
// The design's colours on the desktop's palette.
//
// The windows were designed on a light button face (designFace): the colours
// of their captions, labels and bevels were chosen to stand out from it, some
// strongly (black, navy, maroon), some faintly on purpose (the silver of the
// rows not reached yet). The windows, their panels and buttons take the
// desktop's button face, whatever it is. On a light face every design colour
// is drawn as designed. On a dark face a design colour of a text is drawn in
// its counterpart: the colour of the same hue, lighter than the face, that
// stands out from the face as much as the design colour stands out from the
// design's face (the strong ones as much as the desktop's own texts do), so
// that the emphasis of the design and the readability of every text stay as
// they are. The colours the design fills panels with (the cubes, the markers,
// the pressed tabs, the covered code) stay what they are on every desktop,
// and so does the colour of a text on such a fill.
#pragma once

#include <QColor>

class QWidget;

namespace platform {

// The face the windows were designed on.
inline constexpr QRgb designFace = 0xF0F0F0;

// Whether a face is light, as the design's is.
bool isLightFace(const QColor& face);

// The contrast ratio of two colours by their relative luminance (as the web's
// accessibility guidelines measure it): 1 for alike, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The colour a text of the design colour is drawn in on the given background:
// the design colour on a light background, its counterpart on a dark one.
QColor designTextOn(const QColor& design, const QColor& background);

// The two colours of a bevel on the desktop's button face: white and #808080
// on a light face, as designed; on a dark face a light and a dark shade of
// the face, so that a raised panel still has its light edge at the top left
// and its shadow at the bottom right.
struct BevelColours {
    QColor light;
    QColor shadow;
};
BevelColours bevelColours(const QColor& face);

// Gives a widget's text (its palette's window text) the design colour, drawn
// on the desktop's button face, now and whenever the desktop's palette
// changes.
void setDesignTextColour(QWidget* widget, const QColor& design);

// Lets a window's background and its texts follow the desktop's button face
// and button text, as the design's windows are made of button face, now and
// whenever the desktop's palette changes.
void followButtonFace(QWidget* window);

} // namespace platform
