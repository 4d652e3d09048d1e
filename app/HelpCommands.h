// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's commands around the game: the
// information text over the board, the help documents and the web pages,
// the about box, the picture of the window saved as a JPEG file, and
// printing the window or the information text.
#pragma once

#include "app/WindowParts.h"
#include "settings/HelpFiles.h"

#include <QImage>
#include <QString>

#include <functional>

class CommandPath;
class QPagedPaintDevice;
class QTextEdit;

class HelpCommands {
public:
    // `makeText` makes the information panel's text (ui.reInform) when it
    // is first needed.
    HelpCommands(const WindowParts& parts, std::function<QTextEdit*()> makeText);

    // Binds the commands below to their handlers.
    void bindCommands(CommandPath& path);

    // The information text stands over the board.
    bool informationShown() const { return informationShown_; }
    // The information text is closed, when it is shown.
    void closeInformation();
    // The information text shown is read again in the language chosen now.
    void reloadInformation();

    // --- handlers bound by the design -------------------------------------------
    // "Informácie" (F1): shows or hides the information text over the board.
    void mm1_InformClick();
    // "Uložiť ako obrázok...": the window's picture to the clipboard and to
    // a JPEG file.
    void mm1_UlozAkoObrClick();
    // "Prostredie..." (the window's picture) and "Informácie..." (the
    // information text) to the printer the player chooses.
    void Tlac(Command which);
    // "O programe": the about box.
    void mm1_OprogrameClick();

    // Opens a PDF document of the program folder in the chosen language with
    // the desktop's viewer, or shows the document's message when it is
    // missing. The settings dialog's "Info" opens the structure document.
    void openDocument(HelpDocument document);
    void openWebPage(WebPage page);

private:
    // The information text of the chosen language into reInform; message 6
    // and the panel closed when it cannot be read.
    bool loadInfoText();
    bool printWindow(QPagedPaintDevice& pages, int resolution);
    void printInformation(QPagedPaintDevice& pages);
    // The picture of the window's client area, as the player sees it.
    QImage windowPicture();

    WindowParts parts_;
    std::function<QTextEdit*()> makeText_;
    bool informationShown_ = false;
    QString infoFileName_; // the information text loaded last
};
