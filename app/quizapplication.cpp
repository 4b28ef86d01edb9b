// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "quizapplication.h"

#include "platform.h"
#include "screens/fonts.h"
#include "screens/imagefile.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <QTranslator>
#include <memory>

namespace {
// The sizes built in (QUIZ_WINDOW_ICON_SIZES) are those a window manager asks for; the larger
// ones come from the installed icon theme.
// Every size given here is decoded and sent to the X server before the first window appears.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/resources/icons"));
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(screens::readImageFile(sizes.filePath(file))));
    return icon;
}
} // namespace

// Runs before QApplication reads the desktop's settings.
int &QuizApplication::prepared(int &argc)
{
    // The screens are a fixed colour design; the desktop's palette and fonts must not reach
    // them (light text of a dark scheme on the light green would be unreadable).
    setDesktopSettingsAware(false);
    platform::prepare();
    return argc;
}

QuizApplication::QuizApplication(int &argc, char **argv) : QApplication(prepared(argc), argv)
{
    useDesignPalette();
    if (!screens::haveOwnFaces())
        platform::useSystemFonts();
    setApplicationName(QStringLiteral("geometry-quiz"));
    setApplicationVersion(QStringLiteral(QUIZ_VERSION_TEXT));
    setDesktopFileName(QStringLiteral(QUIZ_APP_ID));
    setWindowIcon(applicationIcon());
    // The interface is Russian whatever the regional settings: Qt's own texts too, such as
    // the context menu of a text box.
    // Built into the program where no Qt is installed beside it (Windows).
    auto *qtTexts = new QTranslator(this);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const QString &directory :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qtTexts->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), directory)) {
            installTranslator(qtTexts);
            break;
        }
    }
}

// Fusion's light palette is fixed in Qt itself: the same on every system, whatever its style,
// theme or scheme (a style's own palette may follow the desktop).
void QuizApplication::useDesignPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(fusion->standardPalette());
}

bool QuizApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportFailure(std::current_exception());
        return true;
    }
}

void QuizApplication::reportFailure(std::exception_ptr failure)
{
    QString what = QStringLiteral("неизвестная ошибка");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        what = QString::fromUtf8(e.what());
    } catch (...) { }
    QMessageBox report(QMessageBox::Critical, QStringLiteral("Ошибка"),
                       QStringLiteral("В программе произошла ошибка: %1.").arg(what));
    report.setInformativeText(QStringLiteral("Программа будет закрыта."));
    report.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    report.exec();
    QCoreApplication::exit(failureExitCode);
}
