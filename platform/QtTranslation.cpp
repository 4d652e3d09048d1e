// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

// Qt's translation of a language. The standard buttons take their texts
// from the context "QPlatformTheme"; a translation made for older Qt
// versions (Slovak, for one) has them under "QDialogButtonBox" only, where
// they are taken from then.
class QtBaseTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
};

} // namespace

QLocale desktopMessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (name.isEmpty()) continue;
        // "sk_SK.UTF-8", "sr_RS@latin": the language and the territory.
        name = name.section(u'.', 0, 0).section(u'@', 0, 0);
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return QLocale(QLocale::English);
        return QLocale(name);
    }
    return QLocale::system();
}

bool installQtTranslation(const QLocale& locale) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QtBaseTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    installed = std::move(translator);
    return true;
}

} // namespace platform
