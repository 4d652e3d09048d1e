// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangular panel with the look of the classic form library: an outer
// bevel, an inner bevel, a fill colour and a caption. The board,
// its cubes and markers are all panels; a palette cube is blocked exactly
// when its bevel width is 1.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QFrame>
#include <QString>

#include <optional>

class QPainter;

namespace platform {

// The grey of a caption that is not to be chosen now: a tab of another game
// type during a game, the design's grey labels and captions.
inline constexpr QRgb greyCaption = 0x808080;

class Panel : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { None, Lowered, Raised };

    explicit Panel(QWidget* parent = nullptr);

    Bevel bevelInner() const { return bevelInner_; }
    void setBevelInner(Bevel bevel);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel bevel);
    // Lines drawn for each bevel (1 or more); the inner bevel lies right
    // inside the outer one.
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);

    // The fill colour. Until a colour is set, and again whenever the colour
    // set equals the current button face, the panel follows the button face
    // of the application palette.
    QColor color() const;
    void setColor(const QColor& color);
    bool isButtonFace() const { return followsButtonFace_; }
    static QColor buttonFace();

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Horizontal placement of the caption; it is always centred vertically.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // The caption's colour as the design gives it; the palette's button text
    // until one is set.
    QColor fontColor() const;
    void setFontColor(const QColor& color);
    // The caption follows the palette again.
    void resetFontColor();
    // The colour the caption is drawn in: a design colour as it is drawn on
    // the panel's colour (platform/DesignColour.h); a caption that follows
    // the palette is the design's black text on a colour of the design's own.
    QColor shownFontColor() const;

    // The rectangle left inside both bevels, where the caption is drawn.
    QRect innerRect() const;

    // What a screen reader takes the panel for (platform/Accessibility.h):
    // a pane unless it is given another role; checked or not when it is a
    // tab or a button that stays pressed, nothing otherwise.
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    std::optional<bool> accessibleChecked() const { return accessibleChecked_; }
    void setAccessibleChecked(bool checked);

    // Draws a bevel of `lines` nested one-pixel frames inside r and shrinks
    // r by as many pixels on every side: raised is white at the top and left
    // and dark grey (#808080) at the right and bottom, lowered the reverse;
    // on a dark button face a light and a dark shade of it
    // (platform/DesignColour.h). Bevel::None draws nothing and leaves r as it
    // is.
    static void drawBevel(QPainter& painter, QRect& r, Bevel bevel, int lines);

signals:
    void mouseDown(platform::Panel* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   QPoint pos);
    void mouseMove(platform::Panel* sender, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(platform::Panel* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 QPoint pos);
    // A left press and release, both on the panel; emitted before mouseUp.
    void clicked(platform::Panel* sender);
    // Emitted before the mouseDown of the second press.
    void doubleClicked(platform::Panel* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Bevel bevelInner_ = Bevel::None;
    Bevel bevelOuter_ = Bevel::Raised;
    int bevelWidth_ = 1;
    QColor color_;
    bool followsButtonFace_ = true;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QColor fontColor_;
    bool followsPaletteText_ = true;
    // Buttons pressed on this panel and not yet released.
    Qt::MouseButtons pressed_;
    // A left press started here that may still end in a click.
    bool clickPending_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::Pane;
    std::optional<bool> accessibleChecked_;
};

} // namespace platform
