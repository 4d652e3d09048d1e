// SPDX-License-Identifier: GPL-3.0-or-later
// "Uložiť ako obrázok..." on the real window: the window's picture on the
// clipboard and in a JPEG file under the language's name in the "Data"
// folder, and the failures of a file that cannot be written.

#include "platform/Jpeg.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/Nodes.h"
#include "support/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

using settings::Language;
using testing_support::item;
using testing_support::meanDifference;

namespace {

struct PictureExport : testing_support::GameDriver {
    // The first activation, which applies the language file, is over before
    // a test chooses another language.
    void SetUp() override {
        startProgram();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Answers the save dialog: notes the folder and the name it offers, then
    // accepts `path`, or the offered name when `path` is empty, or cancels
    // when `cancel` is set.
    struct Offer {
        QString folder;
        QString name;
    };
    Offer save(const QString& path = {}, bool cancel = false) {
        Offer offer;
        QTimer::singleShot(0, w.get(), [&offer, path, cancel] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the save dialog is shown";
            offer.folder = dialog->directory().absolutePath();
            offer.name = dialog->selectedFiles().value(0);
            if (cancel) {
                dialog->reject();
                return;
            }
            if (!path.isEmpty()) dialog->selectFile(path);
            // A file that is there already is replaced when the player says so.
            QTimer::singleShot(0, dialog, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        item(*w, "mm1_UlozAkoObr")->trigger();
        return offer;
    }
    QImage window() const { return w->ui().client->grab().toImage(); }
};

TEST_F(PictureExport, TheOfferedNameIsSavedAsAJpegOfTheWindow) {
    newGame({1, 2, 3, 4, 5, 6, 7});
    playRow({1, 2, 3, 4, 7, 6, 5});
    const QString data = QDir(w->folders().data).filePath("Data");
    ASSERT_TRUE(QFileInfo(data).isDir());

    const Offer offer = save();
    EXPECT_EQ(offer.folder, data);
    EXPECT_EQ(QFileInfo(offer.name).fileName(), "_Obrazok.jpg");
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());

    const QImage saved =
        platform::decodeJpeg(testing_support::readFile(QDir(data).filePath("_Obrazok.jpg")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), w->ui().client->size());
    EXPECT_LT(meanDifference(saved, window()), 6.0) << "the picture looks like the window";
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w->ui().client->size());
}

TEST_F(PictureExport, EachLanguageOffersItsName) {
    for (auto [language, name] : {std::pair{Language::English, "_Picture.jpg"},
                                  std::pair{Language::Czech, "_Obrazek.jpg"}}) {
        probe->model().preferences().chooseLanguage(language);
        EXPECT_EQ(QFileInfo(save({}, true).name).fileName(), name);
    }
    // Without a "Data" folder the dialog opens in the data folder itself.
    QDir(w->folders().data).rmdir("Data");
    if (QFileInfo(QDir(w->folders().data).filePath("Data")).isDir())
        QDir(QDir(w->folders().data).filePath("Data")).removeRecursively();
    EXPECT_EQ(save({}, true).folder, QDir(w->folders().data).absolutePath());
    EXPECT_EQ(texts(), QStringList()) << "a cancelled dialog writes nothing";
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "the clipboard keeps it";
}

// A name that is no plain file (a link to a named pipe or a device) is
// reported and stays what it is. (A link to a folder opens that folder in
// the dialog.)
TEST_F(PictureExport, WhatIsNoPlainFileIsReportedAndStays) {
    testing_support::tryEach(
        testing_support::linkedNotAFiles(), "the export",
        [&](const testing_support::NotAFile& thing, testing_support::Fifos& fifos) {
            if (thing.kind == testing_support::NodeKind::Folder) return;
            QTemporaryDir dir;
            const QString path = dir.filePath("full.jpg");
            const QString node = testing_support::makeNotAFile(thing, path, fifos);
            ASSERT_FALSE(node.isEmpty());
            fakes.answerer->clear();
            save(path);
            EXPECT_EQ(texts(),
                      QStringList{QStringLiteral("Obrázok sa nepodarilo uložiť - full.jpg")});
            EXPECT_TRUE(testing_support::standsAsMade(thing, path, node));
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
                      QStringList({"full.jpg", "full.jpg.node"}));
        });
}

// On a disk that takes no more bytes the picture is not saved, which is
// reported, and the earlier picture of that name stays byte for byte.
TEST_F(PictureExport, ADiskWithoutRoomKeepsTheEarlierPicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath("obraz.jpg");
    const QByteArray earlier(3000, 'p');
    testing_support::writeFile(path, earlier);
    {
        const testing_support::FileSizeLimit full(1000);
        save(path);
    }
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Obrázok sa nepodarilo uložiť - obraz.jpg")});
    EXPECT_EQ(testing_support::readFile(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList({"obraz.jpg"}));
}

TEST_F(PictureExport, AReadOnlyFolderIsReportedAndLeavesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    save(QDir(locked).filePath("picture.jpg"));
    EXPECT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
