// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the window designs as a screen shows them. Each is made at
// the design's size (":/pictures/logo.jpg") and at twice that size for
// screens of twice the density (":/pictures/logo@2x.jpg"). A picture is
// decoded once, straight at the size it is drawn at, from the one of the two
// that needs no enlarging: on an ordinary screen the picture at twice the
// size is never read.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace platform {

// The resource of the picture made at twice the design's size:
// ":/pictures/logo.jpg" gives ":/pictures/logo@2x.jpg".
QString densePicturePath(const QString& path);

// The picture whose design-size resource is `path`, for a screen of the given
// device pixel ratio: a pixmap of about that ratio whose size in the window
// is the design's, decoded at the size it is drawn at. A missing picture
// gives a null pixmap.
QPixmap designPicture(const QString& path, qreal devicePixelRatio);

// A label that shows a picture of the design. The picture is decoded when the
// label is first shown on the screen, so a label that stays hidden, or whose
// window is never shown, decodes nothing; and again only when the label comes
// to be drawn at another device pixel ratio, as when its window moves to a
// screen of another density.
class PictureLabel : public QLabel {
    Q_OBJECT

public:
    explicit PictureLabel(QWidget* parent = nullptr);

    // The design-size resource of the picture, such as ":/pictures/logo.jpg".
    void setPicture(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void decode();

    QString path_;
    // The device pixel ratio the shown picture was decoded for; 0 before it is.
    qreal decodedFor_ = 0;
};

} // namespace platform
