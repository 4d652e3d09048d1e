// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen of twice the density (device pixel ratio 2, the
// test program's own screen): every picture is drawn from the one the
// generator made at twice the size, pixel for pixel, and the windows are
// sharp where the ordinary windows scaled up are blocky, with every text in
// its place. The ordinary windows are pictured by tests/helpers/window_pictures
// on a screen of ratio 1.

#include "platform/DesignPicture.h"
#include "platform/Jpeg.h"
#include "platform/ProgramIcon.h"
#include "support/GameDriver.h"
#include "support/WindowPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using testing_support::WindowPictures;

namespace {

using testing_support::item;

int (*const channels[])(QRgb) = {qRed, qGreen, qBlue};

// The largest difference of one colour channel among the pixels given.
int spread(std::initializer_list<QRgb> pixels) {
    int largest = 0;
    for (auto channel : channels) {
        int low = 255, high = 0;
        for (QRgb p : pixels) {
            low = std::min(low, channel(p));
            high = std::max(high, channel(p));
        }
        largest = std::max(largest, high - low);
    }
    return largest;
}

// How the picture at twice the density stands to the ordinary one over an
// area of the window (in the window's coordinates).
struct Comparison {
    int edges = 0;              // pixels of the ordinary picture where its colour changes
    int sharpEdges = 0;         // those whose four dense pixels are not all alike
    double placeDifference = 0; // mean channel difference of a pixel and its
                                // four dense pixels' mean
    double sharpShare() const { return edges ? double(sharpEdges) / edges : 0; }
};

Comparison compare(const QImage& ordinary, const QImage& dense, const QRect& area) {
    const QImage a = ordinary.convertToFormat(QImage::Format_RGB32);
    const QImage b = dense.convertToFormat(QImage::Format_RGB32);
    Comparison c;
    double difference = 0;
    int pixels = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb block[] = {b.pixel(2 * x, 2 * y), b.pixel(2 * x + 1, 2 * y),
                                  b.pixel(2 * x, 2 * y + 1), b.pixel(2 * x + 1, 2 * y + 1)};
            for (auto channel : channels) {
                int sum = 0;
                for (QRgb q : block) sum += channel(q);
                difference += std::abs(sum / 4.0 - channel(p));
            }
            ++pixels;
            if (spread({p, a.pixel(x + 1, y)}) > 32 || spread({p, a.pixel(x, y + 1)}) > 32) {
                ++c.edges;
                if (spread({block[0], block[1], block[2], block[3]}) > 12) ++c.sharpEdges;
            }
        }
    c.placeDifference = difference / (3.0 * pixels);
    return c;
}

// The ordinary picture scaled up, each pixel made four: what a window whose
// pictures and texts are enlarged from the ordinary ones looks like.
QImage scaledUp(const QImage& ordinary) {
    return ordinary.scaled(ordinary.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage denseSource(const char* name) {
    return platform::loadJpegResource(QStringLiteral(":/pictures/%1@2x.jpg").arg(name));
}

// The part of a window's picture at twice the density that shows a place of
// the window.
QImage denseArea(const QImage& window, const QRect& place) {
    return window.copy(QRect(place.topLeft() * 2, place.size() * 2))
        .convertToFormat(QImage::Format_RGB32);
}

struct DenseWindow : testing_support::GameDriver {
    void SetUp() override {
        startProgram();
        pictures = testing_support::pictureWindows(*w);
        ASSERT_FALSE(pictures.main.isNull());
        ASSERT_FALSE(pictures.about.isNull());
        ASSERT_FALSE(pictures.setup.isNull());
    }

    // The same windows on an ordinary screen.
    static WindowPictures ordinaryPictures() {
        QTemporaryDir folder;
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        helper.setProcessEnvironment(environment);
        helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/window_pictures"),
                     {folder.path()});
        if (!helper.waitForFinished(60000) || helper.exitCode() != 0) return {};
        const QDir d(folder.path());
        return {QImage(d.filePath(QStringLiteral("main.png"))),
                QImage(d.filePath(QStringLiteral("about.png"))),
                QImage(d.filePath(QStringLiteral("setup.png")))};
    }

    WindowPictures pictures;
};

TEST_F(DenseWindow, EveryPictureIsItsDenseSourcePixelForPixel) {
    ASSERT_EQ(w->devicePixelRatioF(), 2.0);
    EXPECT_EQ(pictures.main.size(), w->ui().client->size() * 2);
    EXPECT_EQ(denseArea(pictures.main, w->ui().imgLogo->geometry()), denseSource("logo"));

    // Each background, as the board shows it.
    const struct {
        settings::Environment environment;
        const char* name;
    } backgrounds[] = {{settings::Environment::Texture1, "text1"},
                       {settings::Environment::Texture2, "text2"},
                       {settings::Environment::Photo1, "foto1"},
                       {settings::Environment::Photo2, "foto2"}};
    const QRect board(w->ui().pnlPrac->mapTo(w->ui().client, QPoint(2, 2)), QSize(360, 424));
    for (const auto& b : backgrounds) {
        SCOPED_TRACE(b.name);
        probe->setEnvironment(b.environment);
        EXPECT_EQ(denseArea(w->ui().client->grab().toImage(), board), denseSource(b.name));
    }

    // The about box: the donation picture, and the icon at twice its size.
    QPixmap icon;
    QTimer::singleShot(0, w.get(), [&icon] {
        auto* about = qobject_cast<Tfrm_About*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(denseArea(about->grab().toImage(), about->imgDonate->geometry()),
                  denseSource("donate"));
        icon = about->Image1->pixmap();
        about->btnOk->click();
    });
    item(*w, "mm1_Oprograme")->trigger();
    EXPECT_EQ(icon.devicePixelRatio(), 2.0);
    EXPECT_EQ(
        icon.toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(":/icons/dorvanta-64.png")).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(DenseWindow, IsSharpWhereTheOrdinaryWindowScaledUpIsBlocky) {
    const WindowPictures ordinary = ordinaryPictures();
    ASSERT_FALSE(ordinary.main.isNull()) << "the helper pictured the ordinary windows";
    ASSERT_EQ(pictures.main.size(), ordinary.main.size() * 2);
    ASSERT_EQ(pictures.about.size(), ordinary.about.size() * 2);
    ASSERT_EQ(pictures.setup.size(), ordinary.setup.size() * 2);

    const struct {
        const char* what;
        const QImage WindowPictures::*window;
        QRect area;
    } areas[] = {
        {"the logo", &WindowPictures::main, {542, 8, 230, 114}},
        {"the background", &WindowPictures::main, {56, 54, 360, 424}},
        {"the row numbers", &WindowPictures::main, {10, 54, 34, 424}},
        {"the buttons", &WindowPictures::main, {542, 160, 230, 97}},
        {"the status bar", &WindowPictures::main, {0, 492, 772, 20}},
        {"the about box", &WindowPictures::about, {0, 0, 183, 250}},
        {"the donation picture", &WindowPictures::about, {19, 256, 150, 59}},
        {"the settings dialog", &WindowPictures::setup, {0, 0, 400, 300}},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.what);
        const QImage& small = ordinary.*a.window;
        const QRect area = a.area & small.rect().adjusted(0, 0, -1, -1);
        const Comparison dense = compare(small, pictures.*a.window, area);
        const Comparison enlarged = compare(small, scaledUp(small), area);
        // Scaled up, no edge is sharp; at twice the density a good share of
        // them is, and every text and picture stands where it stood (a text
        // moved by one pixel differs by 9 to 18).
        ASSERT_GT(dense.edges, 100);
        EXPECT_EQ(enlarged.sharpShare(), 0.0);
        EXPECT_GT(dense.sharpShare(), 0.15);
        EXPECT_LT(dense.placeDifference, 8.0);
    }
}

} // namespace
