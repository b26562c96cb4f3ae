#include "workbench/gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace wb::gui {
namespace {

QTranslator& workbenchTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator()
{
    static QTranslator translator;
    return translator;
}

}  // namespace

bool installTranslations(const QLocale& locale)
{
    QCoreApplication::removeTranslator(&workbenchTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    if (qtTranslator().load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
    if (!workbenchTranslator().load(locale, QStringLiteral("zendry"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&workbenchTranslator());
    return true;
}

}  // namespace wb::gui
