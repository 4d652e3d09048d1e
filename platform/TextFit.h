// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a text inside its fixed place. The window's places were drawn for
// a narrow sans-serif font; where the system has only a wider one, a text
// that would be cut off is set a little smaller instead.
#pragma once

class QString;
class QWidget;

namespace platform {

// The smallest pixel size a text is shrunk to; below it a text is left cut.
inline constexpr int kSmallestFittedPixelSize = 7;

// Sets the widget's font to the largest pixel size below its own at which
// `text` is at most `room` pixels wide, or to kSmallestFittedPixelSize when
// none is. A text that fits leaves the font as it is. The size found for a
// font, text and room is kept for the next time.
void fitFontToRoom(QWidget* widget, const QString& text, int room);

} // namespace platform
