// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered messages and questions of the game, and the few fixed texts
// that must be shown before the tables can serve or outside them.
//
// The main window holds one MessageTables. It is filled with the built-in
// Slovak texts when the window is created, and a language file replaces its
// entries one by one afterwards. Callers only ever name a number; the text of
// an entry is a format text that is expanded here, never by printf, because a
// language file may hold any characters at all.
#pragma once

#include "settings/Settings.h"
#include "system/Services.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The numbered messages; the numbers are those the language files address.
enum class Message {
    Won = 0, // message 0: takes the number of the winning row
    Lost = 1,
    RecordFileReadOnly = 2, // a record cannot be written
    ArchiveReadOnly = 3,
    ArchiveDamaged = 4,
    ArchiveMissing = 5,
    InformationMissing = 6, // message 6: takes the information file's name
    ConfigurationDamaged = 7,
    GoldNeedsGreyCubes = 8,
    RecordsNotDeletable = 9,
    WonUnscored = 10, // a Tréning or Chaos game is won
    SettingsSaved = 11,
    SettingsNotSaved = 12,
    StructureGuideMissing = 13,
    GameNotSaved = 16,
    GameNotOpened = 17,
    ReferenceGuideMissing = 18,
    WrongPassword = 19,
};

// The numbered questions; Yes is the answer that goes on.
enum class Question {
    EndRunningGame = 0,
    StoreRecord = 1,
    RecordNotStorable = 2, // a notice with OK only
    DeleteRecord = 3,
    DeleteAllRecords = 4,
    Quit = 5,
};

// The message table (0..19) and the question table (0..5). An entry that was
// never set is the empty text.
struct MessageTables {
    std::array<QString, 20> messages;
    std::array<QString, 6> questions;
};

// Puts the built-in Slovak text into every entry of both tables (messages 14
// and 15 have none and become empty).
void installBuiltInTexts(MessageTables& tables);

// The longest formatted text, in characters: the formatting buffer of the
// game holds 255 characters and its terminator.
inline constexpr int kFormattedTextLimit = 255;

// The values a table text is filled with: each integer directive "%i" or
// "%d" takes the next of `integers`, each text directive "%s" the next of
// `texts`, in the order the directives stand.
struct TableTextArguments {
    QList<int> integers;
    QStringList texts;
};

// Expands a table text, an entry of the message tables or another text a
// language file gives (such as the new-record heading). "%%" becomes "%".
// An integer directive may carry flags '-', '0', ' ', '+' and a decimal
// width; a text directive the flag '-' and a width. A directive takes its
// argument only while one of its kind is left; an argument is inserted as
// it is and never read for directives itself. Every other directive - another
// conversion, a precision, a '*' width, a length modifier, a directive whose
// arguments are used up, a lone '%' at the end - stays in the result
// character for character. The result is cut to kFormattedTextLimit
// characters, never inside a surrogate pair.
QString formatTableText(const QString& format, const TableTextArguments& arguments);

// A table entry with at most one argument: integerArgument fills the first
// integer directive, textArgument the first text directive.
QString formatTableText(const QString& format, std::optional<int> integerArgument,
                        std::optional<QString> textArgument);

// Message n expanded for showing: message 0 takes the number of the row that
// solved the game, message 6 the name of the information file, the others
// nothing. A number outside 0..19 gives the empty text.
QString formatMessage(const MessageTables& tables, int n, int currentRow,
                      const QString& infoFileName);

inline QString formatMessage(const MessageTables& tables, Message m, int currentRow,
                             const QString& infoFileName) {
    return formatMessage(tables, static_cast<int>(m), currentRow, infoFileName);
}

// Question n expanded for showing (no argument, so "%%" is the way to write a
// percent sign). A number outside 0..5 gives the empty text.
QString formatQuestion(const MessageTables& tables, int n);

inline QString formatQuestion(const MessageTables& tables, Question q) {
    return formatQuestion(tables, static_cast<int>(q));
}

// The buttons of a question box. They are fixed per question number and do
// not follow the language file.
struct QuestionButtons {
    QList<sys::MessageButton> buttons;
    sys::MessageButton defaultButton;
    sys::MessageButton escapeButton;
};

// Question 0: Yes No; 1: Yes No Cancel; 2: OK; 3 and 4: Yes No Cancel;
// 5: Yes No. Yes is the default (OK for question 2); Escape chooses Cancel
// where it is offered, else No (OK for question 2). A number outside 0..5
// gets the OK box of question 2, which can never be answered Yes.
QuestionButtons questionButtons(int n);
inline QuestionButtons questionButtons(Question q) {
    return questionButtons(static_cast<int>(q));
}

// Texts that are not in the tables and that no language file replaces.
enum class FixedText {
    ScreenTooSmall,        // the screen is below 800 x 600 at start-up
    NoPrinter,             // printing without a default printer
    LanguageOpenFailed,    // a language file cannot be opened; the file name follows
    LanguageReadFailed,    // a language file cannot be read; the file name follows
    LanguageRestartNeeded, // a language file failed half-way through applying
    PictureNotSaved,       // the picture of the window cannot be written; the file name follows
};

// The fixed text in the given language; a value outside the three gives the
// Slovak text, the language the game is designed in.
QString fixedText(FixedText text, settings::Language language);
