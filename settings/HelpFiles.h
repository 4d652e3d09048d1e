// SPDX-License-Identifier: GPL-3.0-or-later
// The files and addresses the help commands hand to the desktop, chosen by
// the language of the program: the two PDF documents, the information text
// of the panel over the board, the default name of an exported picture, the
// maker's web pages, and the maker's texts of the about box, which the
// program keeps in the scrambled form of its saved games.
#pragma once

#include "settings/Messages.h"
#include "settings/Settings.h"

#include <QString>

// The PDF documents in the program folder.
enum class HelpDocument {
    ReferenceGuide,    // "Referenčná príručka"
    StructureDocument, // the combinations of the games in the archive
};

// The document's file: the Slovak one serves Slovak and Czech, the English
// one every other language.
QString helpDocumentFile(HelpDocument document, settings::Language language);
// The message that reports the document missing.
Message missingDocumentMessage(HelpDocument document);

// The information text shown in the panel over the board: "Dorvanta_EN.rtf"
// in English, "Dorvanta_SK.rtf" in Slovak and Czech.
QString informationFile(settings::Language language);

// The name an exported picture is offered under, without its extension.
QString defaultPictureName(settings::Language language);

// The maker's web pages.
enum class WebPage {
    About,    // the maker's page about the game
    Donation, // the maker's donation page
};
QString webPageAddress(WebPage page, settings::Language language);

// The maker's texts of the about box, unscrambled, in the given language
// where they have one.
struct MakerTexts {
    QString copyright1; // the two credit lines
    QString copyright2;
    QString host;      // the maker's host name
    QString markLine1; // the two lines of the maker under "Mastermind"
    QString markLine2;
    QString markLine3;  // the bold line at the bottom of the panel
    QString donateHint; // the hint of the donation picture
};
MakerTexts makerTexts(settings::Language language);
