// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the window's services: the fakes of the model and a
// message-box answerer, so that a test also sees and answers every message box.
#pragma once

#include "platform/Services.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

namespace testing_support {

// Records every message box and answers from a queue; when the queue is
// empty it answers with the box's Escape button.
class RecordingAnswerer final : public platform::MessageAnswerer {
public:
    platform::MessageButton answer(QWidget* parent,
                                   const platform::MessageRequest& request) override;
    void queue(platform::MessageButton b) { answers_.push_back(b); }
    const QList<platform::MessageRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); }
    // Forgets the answers no box has taken.
    void dropAnswers() { answers_.clear(); }

    // From now on every box is also shown as the program shows it, and its
    // answer is clicked once the windowing system shows the box, after
    // `shown` has seen it: the tests under a real compositor.
    void showRealBoxes(std::function<void(QWidget*)> shown = {}) {
        realBoxes_ = true;
        boxShown_ = std::move(shown);
    }
    // How many of the real boxes the windowing system showed.
    int exposedBoxes() const { return exposedBoxes_; }

private:
    void clickOnceShown(platform::MessageButton b);

    std::deque<platform::MessageButton> answers_;
    QList<platform::MessageRequest> shown_;
    bool realBoxes_ = false;
    std::function<void(QWidget*)> boxShown_;
    int exposedBoxes_ = 0;
};

// Records what the game hands to the desktop to open, and opens nothing.
class RecordingShell final : public platform::Shell {
public:
    void open(const QUrl& url) override { opened_.push_back(url); }
    const QList<QUrl>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    QList<QUrl> opened_;
};

// The print dialog as a test answers it: no printer (as on a computer
// without one), cancelled, or a printer that writes PDF into a file.
class FilePrinters final : public platform::PrinterChooser {
public:
    platform::PrinterChoice choose(const QString& jobName, QWidget* parent,
                                   std::unique_ptr<platform::PrintJob>& job) override;
    // Every print job from now on goes into this PDF file.
    void printInto(const QString& pdf) {
        pdf_ = pdf;
        choice_ = platform::PrinterChoice::Chosen;
    }
    void cancel() { choice_ = platform::PrinterChoice::Cancelled; }
    const QStringList& jobs() const { return jobs_; }

private:
    platform::PrinterChoice choice_ = platform::PrinterChoice::NoPrinter;
    QString pdf_;
    QStringList jobs_;
};

// A complete set of fakes, with pointers kept for the test to steer.
struct FakeServices {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<TempFolders> folders = std::make_shared<TempFolders>();
    std::shared_ptr<RecordingAnswerer> answerer = std::make_shared<RecordingAnswerer>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<FilePrinters> printers = std::make_shared<FilePrinters>();
    QSize screen{1280, 1024};

    // The program folder holds a Slovak language file that changes no text
    // (a file of comment lines), so that the first activation finds the
    // chosen language's file; a test of the language files puts its own or
    // removes it.
    FakeServices() {
        QFile f(QDir(folders->executableFolder()).filePath("Dorvanta_SK.lng"));
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray("; comment\r\n").repeated(191));
    }

    platform::Services services() const {
        platform::Services s;
        s.clock = clock;
        s.random = random;
        s.folders = folders;
        s.answerer = answerer;
        s.shell = shell;
        s.printers = printers;
        s.screenSize = screen;
        return s;
    }
};

} // namespace testing_support
