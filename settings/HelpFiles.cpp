// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HelpFiles.h"

#include "system/ScrambledText.h"
#include "system/Cp1250.h"

#include <QByteArrayView>

namespace {

// Any value other than Slovak and Czech counts as English, so a language added later gets the
// English files until it is handled here.
bool english(settings::Language language) {
    return language != settings::Language::Slovak && language != settings::Language::Czech;
}

// The maker's texts, each one copy as scrambleText writes it (Windows-1250
// inside). They are kept scrambled so that they do not stand as plain text
// in the executable.
constexpr char kCopyright1[] =
    "\305\264w\273\214\035py\007\020\371\005\035p\010\264w\014xCL1\035pa]\221V\223[\375";
// The escapes in these copies are written with three octal digits, the most an escape can take, so
// a digit after one stands for itself. Shortening an escape could draw the next digit into it and
// change the stored bytes.
constexpr char kCopyright2[] =
    "\322hQ\250,CT\255\264x\206\023\321CT\011\206\264x\006\205\035R\315hQ\327`\264x\216\264x\206]R\217\344VhQ\216\222\326";
// Only the host name is stored here: webPageAddress adds the scheme and the path, and makerTexts
// shows it alone.
constexpr char kHost[] =
    "\323\003dV\003da\215hE\222\023\346R\343_CL\220R\206\361V\223\035pS\264w_\003d\214]\264wW\364\353";
// This copy is used as a whole address, with nothing added to it.
constexpr char kDonation[] =
    "\345hHZ\376\003u\220\003u\220\357\213CB\217\003u\020#\346\035a\210\207U\003uahH`RCB\220V\206U\035aa\215\221\003uS_\003u\220R\206\302VCB\224R^\213]CBW\003u\210\226\375";
constexpr char kMark3[] =
    "\275hQ\3640\257\011\346\2542\2454\035\375";
// From here on each language has three copies: two mark lines and the donation hint, picked by
// makerTexts.
constexpr char kEn1[] =
    "\376h8\242xh8Yh8\022\371\003fSCV\305\003f_V\003fyCV\355CVa\264nXx]`XCV[T\223\375";
constexpr char kEn2[] =
    "\372\003uXCBa\215CBy\035aa\031\371_V\367\003uy`\264r\216x\347\003u\220hH\223\274`\264ry\035a\214\003u^\264rShH\225\264rW\215\264r\217\356\353";
constexpr char kEnHint[] =
    "\274CP1Y\302\003oS_\134CP\303x\224\035\321`\220CPyWCPaCP\341\215\264iy\224CPaCP\221\264i\216\264iy\264i\366\216\220\213CP\323\003o\214`\264i\216\264i\220Q\326";
constexpr char kSk1[] =
    "\376\264n\255`\003f\341\016\371\003fYCV[T\134CV\363m\003fyY\272\215R\271\304";
constexpr char kSk2[] =
    "\331hQ\214\215V\0034y[\0034W\035RV\036\277_\0034\336\222CTZ`CTy\0034\273\313Zx\264xV\302hQ\222`hQU\035RZx\035RZ\215\363m\336\221`\0034\222\015\353";
constexpr char kSkHint[] =
    "\320CB3\311\265R\003u]R\023\321CBy\225\003uS\035ay\213`U\003u\214`hH\216\220:\304";
constexpr char kCz1[] =
    "\323hE\255`hEY\016\346\264w[CLU\134\363mxhEZ\215hES\320\326";
constexpr char kCz2[] =
    "\373\003o\214\215`\264iy\003o\134\264iW\033\346U\035g`\035g\302\035g\340`\003oZCPax\311\256Z\003oy\377U\221hSS\264iy\334hSZ\215\336\212\003o\336\221\035g\310V\077\353";
constexpr char kCzHint[] =
    "\374\264x\245\363y\134\224\305\264x\022\371\0034y\225\264xShQy\213\264xa\035RV\213\035R\344\307\0034a\264x\216hQ\221\207\375";

// A stored text in the clear; "0" if it had been damaged.
QString clear(const char* copy) {
    // The view is built from a bare pointer, so it ends at the first zero byte; a copy must not
    // contain one. The text is unscrambled first and only then converted from Windows-1250, since
    // the scrambling works on the bytes.
    return sys::fromCp1250(unscrambleText(QByteArrayView(copy)));
}

} // namespace

QString helpDocumentFile(HelpDocument document, settings::Language language) {
    const bool en = english(language);
    switch (document) {
    case HelpDocument::ReferenceGuide:
        return en ? QStringLiteral("Quick_EN.pdf") : QStringLiteral("Quick_SK.pdf");
    case HelpDocument::StructureDocument:
        return en ? QStringLiteral("Mastermind_structure_EN.pdf")
                  : QStringLiteral("Mastermind_struktura_SK.pdf");
    }
    // Reached only for a value that names no document; the caller then gets an empty name.
    return {};
}

Message missingDocumentMessage(HelpDocument document) {
    // Anything but the reference guide is reported as the structure document.
    return document == HelpDocument::ReferenceGuide ? Message::ReferenceGuideMissing
                                                    : Message::StructureGuideMissing;
}

QString informationFile(settings::Language language) {
    return english(language) ? QStringLiteral("Dorvanta_EN.rtf") : QStringLiteral("Dorvanta_SK.rtf");
}

QString defaultPictureName(settings::Language language) {
    // Slovak and Czech have names of their own here, unlike the documents, which they share.
    // English and any value outside the enumeration fall through to the English name.
    switch (language) {
    case settings::Language::Slovak:
        return QStringLiteral("_Obrazok");
    case settings::Language::Czech:
        return QStringLiteral("_Obrazek");
    case settings::Language::English:
        break;
    }
    return QStringLiteral("_Picture");
}

QString webPageAddress(WebPage page, settings::Language language) {
    // The donation address is the same in every language, so it is answered before the language is
    // looked at.
    if (page == WebPage::Donation) return clear(kDonation);
    // The language only changes the end of the path: en/home for English, sk/uvod for Slovak and
    // Czech.
    return QStringLiteral("http://") + clear(kHost) + QStringLiteral("/index.php/") +
           (english(language) ? QStringLiteral("en/home") : QStringLiteral("sk/uvod"));
}

MakerTexts makerTexts(settings::Language language) {
    MakerTexts t;
    // These four do not depend on the language. Each call unscrambles its texts anew and keeps
    // nothing.
    t.copyright1 = clear(kCopyright1);
    t.copyright2 = clear(kCopyright2);
    t.host = clear(kHost);
    t.markLine3 = clear(kMark3);
    // Czech has its own texts here instead of sharing the Slovak ones. There is no fallback to
    // English: a value outside the three languages leaves the mark lines and the hint empty.
    switch (language) {
    case settings::Language::Slovak:
        t.markLine1 = clear(kSk1);
        t.markLine2 = clear(kSk2);
        t.donateHint = clear(kSkHint);
        break;
    case settings::Language::Czech:
        t.markLine1 = clear(kCz1);
        t.markLine2 = clear(kCz2);
        t.donateHint = clear(kCzHint);
        break;
    case settings::Language::English:
        t.markLine1 = clear(kEn1);
        t.markLine2 = clear(kEn2);
        t.donateHint = clear(kEnHint);
        break;
    }
    return t;
}
