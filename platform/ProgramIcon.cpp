// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

// The icons live in the design pictures' resource file, which a static
// library must register by hand (see platform/Jpeg.cpp); registering it again
// is harmless. Q_INIT_RESOURCE must be used outside any namespace.
static void registerIcons() {
    Q_INIT_RESOURCE(pictures);
}

namespace platform {
namespace {

constexpr std::size_t drawnCount = std::size(programIconSizes);

// The smallest drawn size of at least `pixels`, else the largest.
std::size_t drawnIndexFor(int pixels) {
    for (std::size_t i = 0; i < drawnCount; ++i)
        if (programIconSizes[i] >= pixels) return i;
    return drawnCount - 1;
}

// The drawn sizes as decoded, for the whole run and every copy of the icon;
// a null pixmap for a size not asked for yet.
std::array<QPixmap, drawnCount>& decodedSizes() {
    static std::array<QPixmap, drawnCount> decoded;
    return decoded;
}

const QPixmap& drawn(std::size_t index) {
    QPixmap& picture = decodedSizes()[index];
    if (picture.isNull()) {
        registerIcons();
        QImage image(QStringLiteral(":/icons/dorvanta-%1.png").arg(programIconSizes[index]), "PNG");
        picture = QPixmap::fromImage(std::move(image));
    }
    return picture;
}

// The icon of `pixels` x `pixels`: a drawn size as it was decoded, or the next
// larger one scaled down; above the largest, the largest.
QPixmap iconOfSize(int pixels) {
    const QPixmap& picture = drawn(drawnIndexFor(pixels));
    if (picture.width() <= pixels) return picture;
    return picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

class ProgramIconEngine final : public QIconEngine {
public:
    // Every mode and state shows the same pictures: the icon is the window's,
    // never a disabled or selected item's.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return iconOfSize(std::min(size.width(), size.height()));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        const int shown = std::min(side, programIconSizes[drawnIndexFor(side)]);
        return {shown, shown};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const int side = std::min(rect.width(), rect.height());
        QPixmap picture = pixmap(QSize(side, side) * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSizeF shown = picture.deviceIndependentSize();
        painter->drawPixmap(QRectF(rect.x() + (rect.width() - shown.width()) / 2,
                                   rect.y() + (rect.height() - shown.height()) / 2, shown.width(),
                                   shown.height()),
                            picture, QRectF(picture.rect()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : windowIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("DorvantaProgramIcon"); }
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

QPixmap programIconPicture(int size, qreal devicePixelRatio) {
    QPixmap picture = iconOfSize(qRound(size * devicePixelRatio));
    picture.setDevicePixelRatio(picture.width() / qreal(size));
    return picture;
}

} // namespace platform
