// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RtfReader.h"

#include "system/Cp1250.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Twips (1/1440 inch) to the document's units, pixels at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;
// Indents and spacing beyond 22 inches are taken as 22 inches.
constexpr int kLargestTwips = 31680;
// Font sizes are kept between 1 and 400 points (2 and 800 half-points).
constexpr int kSmallestHalfPoints = 2;
constexpr int kLargestHalfPoints = 800;
// 24 half-points are 12 points, the size of text without a valid \fs.
constexpr int kDefaultHalfPoints = 24;
// A control word has at most this many letters that count; longer ones are
// read whole but never match a known word.
constexpr int kLongestControlWord = 32;
// Parameters saturate at this magnitude.
constexpr std::int64_t kLargestParameter = 1'000'000'000;

// Where the characters of a group go. A nested group starts with its parent's destination, so what
// lies inside a skipped group stays skipped unless a control word there names another one.
enum class Destination {
    Text,        // visible text
    FontTable,   // \fonttbl: font numbers and names
    ColourTable, // \colortbl: colours separated by ';'
    Skipped,     // a destination without visible text
};

// The look of a run of text. The comparison decides whether the next character may join the
// pending run, so a field that changes the look must take part in it.
struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int halfPoints = kDefaultHalfPoints;
    int colour = 0; // index into the colour table; 0 is the automatic colour
    int font = -1;  // font number of the font table; -1 before \deff or \f
    bool operator==(const CharacterState&) const = default;
};

// Read when a paragraph ends, not when it starts: the values in force at \par shape the whole
// paragraph.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // all in twips
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

// What a brace saves and restores. Opening a group copies it and closing drops the copy, so
// changes made inside a group end with it.
struct GroupState {
    CharacterState character;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackCount = 1; // \uc: characters that follow \uN for readers without Unicode
};

struct FontEntry {
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// Destinations whose contents are never shown, even without the \* mark.
bool isSkippedDestination(std::string_view word) {
    // clang-format off
    static constexpr std::string_view words[] = {
        "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "author", "buptim",
        "category", "colorschememapping", "comment", "company", "creatim", "datastore", "do",
        "doccomm", "docvar", "falt", "fchars", "fldinst", "filetbl", "footer", "footerf",
        "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header",
        "headerf", "headerl", "headerr", "info", "keywords", "latentstyles", "lchars",
        "listoverridetable", "listtable", "manager", "nonshppict", "object", "operator",
        "panose", "pgdsctbl", "pict", "pn", "printim", "private", "revtbl", "revtim", "rsidtbl",
        "rxe", "shp", "shpinst", "shppict", "stylesheet", "subject", "tc", "template",
        "themedata", "title", "txe", "userprops", "xe", "xmlnstbl",
    };
    // clang-format on
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Control words that stand for one character.
QChar namedCharacter(std::string_view word) {
    // A table cell ends in a tab and its row in a new paragraph, so tables come out as tabbed
    // lines.
    static constexpr std::pair<std::string_view, char16_t> names[] = {
        {"bullet", u'\u2022'},    {"emdash", u'\u2014'},  {"endash", u'\u2013'},
        {"emspace", u'\u2003'},   {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
        {"lquote", u'\u2018'},    {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"tab", u'\t'},         {"line", QChar::LineSeparator},
        {"cell", u'\t'},          {"zwj", u'\u200D'},     {"zwnj", u'\u200C'},
    };
    for (const auto& [name, c] : names)
        if (name == word) return QChar(c);
    // A null character tells controlWord that the word is not in the table.
    return QChar();
}

// Reads the input once from front to back. Control words change the GroupState on top of the
// stack; characters pass through character and text, which send them to the document, the font
// table or the colour table according to the destination. Visible text gathers in pending_ and is
// inserted when the format changes, a paragraph ends or the input does.
class Reader {
public:
    Reader(QByteArrayView input, QTextDocument& document)
        : in_(input), document_(document), cursor_(&document) {}

    // Meant for one call per Reader, since the groups, tables and position are not reset.
    RtfReading run();

private:
    // Input.
    bool atEnd() const { return at_ >= in_.size(); }
    // Needs a prior atEnd check. The byte is unsigned so that comparisons with 0x80 work for the
    // upper half of the code page.
    unsigned char peek() const { return static_cast<unsigned char>(in_[at_]); }
    void readControl();
    void readControlWord();
    void readHexCharacter();

    // Groups.
    void openGroup();
    void closeGroup();
    // The stack is never empty: it starts with one state, and closeGroup pops no more than
    // openGroup has pushed.
    GroupState& state() { return groups_.back(); }

    // What a control word or a character does.
    void controlWord(std::string_view word, bool hasParameter, int parameter);
    bool fallbackSkipped();
    void character(QChar c);
    void text(QChar c);
    void endParagraph(bool pageBreak);

    // Output.
    void flushText();
    QTextCharFormat charFormat(const CharacterState& c) const;
    QTextBlockFormat blockFormat(const ParagraphState& p) const;

    QByteArrayView in_;
    qsizetype at_ = 0;
    QTextDocument& document_;
    QTextCursor cursor_;

    std::vector<GroupState> groups_{GroupState{}};
    int depth_ = 0;        // open groups, including those beyond the depth limit
    bool tooDeep_ = false; // some group nested deeper than the limit
    bool unbalanced_ = false;
    int fallbackLeft_ = 0; // characters after \uN still to skip
    int defaultFont_ = -1; // \deff

    std::map<int, FontEntry> fonts_;
    // -1 between entries.
    int tableFont_ = -1; // the font entry being read in the font table
    std::vector<QColor> colours_;
    // -1 marks a component not given, which differs from a given 0.
    int red_ = -1, green_ = -1, blue_ = -1; // the colour entry being read

    QString pending_; // text not yet inserted, all in pendingState_
    CharacterState pendingState_;
    // Outlives endParagraph on purpose, as it applies to the block that follows the break.
    bool breakBeforeNext_ = false; // \page: the paragraph being read starts a page
};

RtfReading Reader::run() {
    document_.clear();
    cursor_ = QTextCursor(&document_);
    cursor_.movePosition(QTextCursor::Start);

    RtfReading reading;
    reading.isRtf = in_.startsWith("{\\rtf");
    bool ended = false;    // the outermost group has closed
    bool afterEnd = false; // something other than white space followed it

    while (!atEnd()) {
        const unsigned char c = peek();
        // Spaces, line ends, tabs and zero bytes may trail the document without making it
        // incomplete.
        if (ended && c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != 0) afterEnd = true;
        switch (c) {
        case '{':
            ++at_;
            fallbackLeft_ = 0;
            openGroup();
            break;
        case '}':
            ++at_;
            fallbackLeft_ = 0;
            closeGroup();
            // Input without the RTF signature has no end of its own; it is still read, but never
            // counts as complete.
            if (depth_ == 0 && reading.isRtf) ended = true;
            break;
        case '\\':
            readControl();
            break;
        // Line ends in the source are mere layout: they give no text and do not count as fallback
        // characters.
        case '\r':
        case '\n':
            ++at_;
            break;
        default:
            ++at_;
            if (c == '\t')
                character(QChar(u'\t'));
            else if (c >= 0x20 && c < 0x80)
                character(QChar(c));
            else if (c >= 0x80)
                character(sys::fromCp1250(QByteArrayView(in_.data() + at_ - 1, 1)).at(0));
            break;
        }
    }

    // Text after the last \par is still waiting here.
    flushText();
    cursor_.setBlockFormat(blockFormat(state().paragraph));
    reading.complete =
        reading.isRtf && ended && !afterEnd && depth_ == 0 && !tooDeep_ && !unbalanced_;
    return reading;
}

// Past the depth limit groups are counted but not pushed, which bounds the memory that nested
// braces can take. Such groups share the deepest stored state, and the reading is reported as
// incomplete.
void Reader::openGroup() {
    ++depth_;
    if (depth_ > kRtfMaxGroupDepth) {
        tooDeep_ = true;
        return;
    }
    groups_.push_back(groups_.back());
}

void Reader::closeGroup() {
    if (depth_ == 0) {
        unbalanced_ = true;
        return;
    }
    // Only groups within the limit have a state to pop; deeper ones just lower the count, so that
    // braces still pair up.
    if (depth_ <= kRtfMaxGroupDepth) {
        const Destination leaving = state().destination;
        // An entry cut off before its ';' must not take in text of a later group.
        if (leaving == Destination::FontTable) tableFont_ = -1;
        groups_.pop_back();
    }
    --depth_;
}

void Reader::readControl() {
    ++at_; // the backslash
    if (atEnd()) return;
    const unsigned char c = peek();
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        readControlWord();
        return;
    }
    ++at_;
    switch (c) {
    case '\'':
        readHexCharacter();
        break;
    case '*':
        // A destination that a reader may ignore: none of them is shown.
        if (!fallbackSkipped()) state().destination = Destination::Skipped;
        break;
    case '\\':
    case '{':
    case '}':
        character(QChar(c));
        break;
    case '~':
        character(QChar(u'\u00A0'));
        break;
    case '-':
        character(QChar(u'\u00AD'));
        break;
    case '_':
        character(QChar(u'\u2011'));
        break;
    case '\r':
    case '\n':
        // A backslash before a line end means the same as \par.
        if (!fallbackSkipped() && state().destination == Destination::Text) endParagraph(false);
        break;
    default: // \| \: and unknown symbols
        // The symbol gives no text, but still uses up one fallback character.
        fallbackSkipped();
        break;
    }
}

// Splits a word such as \li-720 into the letters "li" and the number -720, then hands both to
// controlWord. Without digits the number is 0 and hasParameter is false, which lets \b and \b0
// differ.
void Reader::readControlWord() {
    char letters[kLongestControlWord];
    int length = 0;
    while (!atEnd()) {
        const unsigned char c = peek();
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) break;
        // The length goes on counting past the buffer, so that a word too long can be recognised
        // below.
        if (length < kLongestControlWord) letters[length] = static_cast<char>(c);
        ++length;
        ++at_;
    }
    bool negative = false;
    // A hyphen belongs to the word only before a digit; in \b-x it stays in the input as text.
    if (!atEnd() && peek() == '-' && at_ + 1 < in_.size() && in_[at_ + 1] >= '0' &&
        in_[at_ + 1] <= '9') {
        negative = true;
        ++at_;
    }
    bool hasParameter = false;
    std::int64_t value = 0;
    while (!atEnd() && peek() >= '0' && peek() <= '9') {
        hasParameter = true;
        // Clamping at each digit keeps the value small enough that the next multiplication cannot
        // overflow and the result fits an int.
        value = std::min(kLargestParameter, value * 10 + (peek() - '0'));
        ++at_;
    }
    // One space at most is taken; a second one is text.
    if (!atEnd() && peek() == ' ') ++at_; // the delimiter belongs to the word
    if (length > kLongestControlWord) {
        fallbackSkipped();
        return;
    }
    const int parameter = static_cast<int>(negative ? -value : value);
    controlWord(std::string_view(letters, static_cast<size_t>(length)), hasParameter, parameter);
}

// Reads up to two hexadecimal digits as one byte of code page 1250: e1 gives 14 * 16 + 1 = 225. It
// stops at the first other character, which stays in the input.
void Reader::readHexCharacter() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && !atEnd()) {
        const unsigned char c = peek();
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + digit;
        ++digits;
        ++at_;
    }
    // Without a digit there is no character, yet the escape still counts as one fallback.
    if (digits == 0) {
        fallbackSkipped();
        return;
    }
    const char byte = static_cast<char>(value);
    character(sys::fromCp1250(QByteArrayView(&byte, 1)).at(0));
}

// After \uN the next characters are the fallback for readers without Unicode;
// each character, \'hh or control word counts as one. True when this one is
// such a fallback and is to be ignored.
bool Reader::fallbackSkipped() {
    if (fallbackLeft_ <= 0) return false;
    --fallbackLeft_;
    return true;
}

// Works in a fixed order: fallback first, then the words that hold in any destination, then those
// of the font or colour table, and last the formatting of visible text. A word placed in the last
// part has no effect inside a skipped group.
void Reader::controlWord(std::string_view word, bool hasParameter, int parameter) {
    if (fallbackSkipped()) return;
    // The reference stays valid throughout, as nothing called from here opens or closes a group.
    GroupState& g = state();
    CharacterState& ch = g.character;
    ParagraphState& para = g.paragraph;
    // For switches: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !hasParameter || parameter != 0;
    const auto twips = [&] { return std::clamp(parameter, -kLargestTwips, kLargestTwips); };

    // Destinations first: they change what the rest of the group means.
    if (word == "fonttbl") {
        g.destination = Destination::FontTable;
        return;
    }
    if (word == "colortbl") {
        g.destination = Destination::ColourTable;
        // A further table replaces the earlier one instead of extending it.
        colours_.clear();
        red_ = green_ = blue_ = -1;
        return;
    }
    if (isSkippedDestination(word)) {
        g.destination = Destination::Skipped;
        return;
    }
    if (word == "bin") {
        // Binary data: its bytes are no text, whatever they look like.
        const qsizetype left = in_.size() - at_;
        // readControlWord has taken the delimiter, so the data starts right here. A length beyond
        // the input moves to its end: 100 with 40 bytes left skips 40.
        at_ += hasParameter && parameter > 0 ? std::min<qsizetype>(parameter, left) : 0;
        return;
    }
    // The cast wraps negative numbers: -4064 becomes 65536 - 4064 = 61472. Numbers outside the
    // range give no character, but their fallback is skipped all the same.
    if (word == "u" && hasParameter) {
        // A signed 16-bit number: negative values stand for 32768..65535.
        if (parameter >= -32768 && parameter <= 65535)
            character(QChar(static_cast<char16_t>(static_cast<std::uint16_t>(parameter))));
        // Set after the call to character, which would otherwise swallow the character as its own
        // fallback.
        fallbackLeft_ = g.fallbackCount;
        return;
    }
    if (word == "uc") {
        g.fallbackCount = std::max(0, parameter);
        return;
    }

    switch (g.destination) {
    case Destination::Skipped:
        return;
    case Destination::FontTable:
        if (word == "f") {
            tableFont_ = parameter;
            // A number defined again starts from an empty entry, so no part of the old name
            // remains.
            fonts_[tableFont_] = FontEntry{};
        } else if (tableFont_ >= 0) {
            // The family words add a hint to the entry that the last \f opened.
            FontEntry& f = fonts_[tableFont_];
            if (word == "froman") f.hint = QFont::Serif;
            if (word == "fswiss") f.hint = QFont::SansSerif;
            if (word == "fmodern") f.hint = QFont::Monospace;
            if (word == "fscript") f.hint = QFont::Cursive;
            if (word == "fdecor") f.hint = QFont::Decorative;
        }
        return;
    case Destination::ColourTable:
        if (word == "red") red_ = std::clamp(parameter, 0, 255);
        if (word == "green") green_ = std::clamp(parameter, 0, 255);
        if (word == "blue") blue_ = std::clamp(parameter, 0, 255);
        return;
    case Destination::Text:
        break;
    }

    if (word == "par" || word == "sect" || word == "row") {
        endParagraph(false);
    } else if (word == "page") {
        endParagraph(true);
    } else if (const QChar c = namedCharacter(word); !c.isNull()) {
        character(c);
    } else if (word == "b") {
        ch.bold = on;
    } else if (word == "i") {
        ch.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth" ||
               word == "uldash") {
        ch.underline = on;
    } else if (word == "ulnone") {
        ch.underline = false;
    } else if (word == "strike") {
        ch.strikeOut = on;
    } else if (word == "fs") {
        // A missing, zero or negative size falls back to 12 points.
        ch.halfPoints = hasParameter && parameter > 0
                            ? std::clamp(parameter, kSmallestHalfPoints, kLargestHalfPoints)
                            : kDefaultHalfPoints;
    } else if (word == "cf") {
        // A negative index counts as 0, the automatic colour.
        ch.colour = std::max(0, parameter);
    } else if (word == "f") {
        ch.font = parameter;
    } else if (word == "deff") {
        defaultFont_ = parameter;
        // Open groups copied their state before the default was known, so those without a font
        // receive it now, including the outer ones that come back when a group closes.
        for (GroupState& open : groups_)
            if (open.character.font < 0) open.character.font = parameter;
    } else if (word == "plain") {
        // Resets size and colour as well as the styles; the font then returns to the \deff one.
        ch = CharacterState{};
        ch.font = defaultFont_;
    } else if (word == "pard") {
        para = ParagraphState{};
    } else if (word == "ql") {
        para.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        para.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        para.alignment = Qt::AlignRight;
    } else if (word == "qj") {
        para.alignment = Qt::AlignJustify;
    } else if (word == "li") {
        para.leftIndent = twips();
    } else if (word == "ri") {
        para.rightIndent = twips();
    } else if (word == "fi") {
        para.firstLineIndent = twips();
    } else if (word == "sb") {
        para.spaceBefore = twips();
    } else if (word == "sa") {
        para.spaceAfter = twips();
    }
    // Every other control word is skipped.
}

// The fallback check comes first, so that a control character dropped below is still counted.
void Reader::character(QChar c) {
    if (fallbackSkipped()) return;
    // Control characters are no text; tab and line break have their words.
    if (c.unicode() < 0x20 && c != u'\t') return;
    text(c);
}

void Reader::text(QChar c) {
    switch (state().destination) {
    case Destination::Text:
        // pending_ holds one format at a time, so text in the old format goes out before the new
        // format begins.
        if (!pending_.isEmpty() && !(pendingState_ == state().character)) flushText();
        if (pending_.isEmpty()) pendingState_ = state().character;
        pending_.append(c);
        return;
    case Destination::FontTable:
        // Characters between two entries belong to no font.
        if (tableFont_ < 0) return;
        // The ';' ends the name, which was gathered character by character.
        if (c == u';') {
            fonts_[tableFont_].name = fonts_[tableFont_].name.trimmed();
            tableFont_ = -1;
        } else {
            fonts_[tableFont_].name.append(c);
        }
        return;
    case Destination::ColourTable:
        // Each ';' adds one entry, so a table that opens with ';' has the automatic colour at
        // index 0. Components left out of a partly given colour count as 0.
        if (c == u';') {
            // An entry without components is the automatic colour.
            colours_.push_back(
                red_ < 0 && green_ < 0 && blue_ < 0
                    ? QColor()
                    : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
            red_ = green_ = blue_ = -1;
        }
        return;
    case Destination::Skipped:
        return;
    }
}

// Order matters: the text goes into the current block, that block gets its format, and only then
// does the next one begin. The character format of the block gives an empty paragraph the height
// of its font.
void Reader::endParagraph(bool pageBreak) {
    flushText();
    cursor_.setBlockFormat(blockFormat(state().paragraph));
    cursor_.setBlockCharFormat(charFormat(state().character));
    cursor_.insertBlock();
    // Set after blockFormat has read the old value, so that \page acts on the following paragraph
    // and a plain \par clears it.
    breakBeforeNext_ = pageBreak;
}

void Reader::flushText() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, charFormat(pendingState_));
    pending_.clear();
}

// Looks fonts and colours up when the text is inserted, so the tables must have been read before
// the text that uses them. Odd sizes keep their half: 23 gives 11.5 points.
QTextCharFormat Reader::charFormat(const CharacterState& c) const {
    QTextCharFormat f;
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strikeOut);
    f.setFontPointSize(c.halfPoints / 2.0);
    // An index outside the table, or an automatic entry, sets no colour and leaves the text in the
    // document's own.
    if (c.colour > 0 && static_cast<size_t>(c.colour) < colours_.size() &&
        colours_[static_cast<size_t>(c.colour)].isValid())
        f.setForeground(colours_[static_cast<size_t>(c.colour)]);
    // A font number the table lacks sets neither family nor hint.
    if (const auto font = fonts_.find(c.font); font != fonts_.end()) {
        if (!font->second.name.isEmpty()) f.setFontFamilies(QStringList{font->second.name});
        if (font->second.hint != QFont::AnyStyle) f.setFontStyleHint(font->second.hint);
    }
    return f;
}

// Turns twips into pixels: an indent of 720 twips, half an inch, gives 720 / 15 = 48.
QTextBlockFormat Reader::blockFormat(const ParagraphState& p) const {
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    f.setLeftMargin(p.leftIndent / kTwipsPerPixel);
    f.setRightMargin(p.rightIndent / kTwipsPerPixel);
    f.setTextIndent(p.firstLineIndent / kTwipsPerPixel);
    f.setTopMargin(p.spaceBefore / kTwipsPerPixel);
    f.setBottomMargin(p.spaceAfter / kTwipsPerPixel);
    if (breakBeforeNext_) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

} // namespace

// Replaces the document's content. Damaged input still leaves whatever text could be read, with
// complete set to false.
RtfReading readRtf(QByteArrayView rtf, QTextDocument& document) {
    return Reader(rtf, document).run();
}

// An empty result means the file could not be opened or is too large, and the document is then
// untouched. Damage in the text itself is told by the fields of RtfReading.
std::optional<RtfReading> readRtfFile(const QString& path, QTextDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kRtfMaxFileBytes) return std::nullopt;
    // Asks for one byte more than allowed, so that a file holding more than its reported size is
    // noticed without being read whole.
    const QByteArray bytes = file.read(kRtfMaxFileBytes + 1);
    if (bytes.size() > kRtfMaxFileBytes) return std::nullopt;
    return readRtf(bytes, document);
}

} // namespace platform
