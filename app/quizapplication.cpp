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
#include <QTranslator>

namespace {
// The sizes built in (QUIZ_WINDOW_ICON_SIZES) are those a window manager asks for; the larger
// ones come from the installed icon theme. Each is read before the first window appears, so
// they are uncompressed BMPs.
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
    // the context menu of a text box. They are built into the program where no Qt is
    // installed beside it (Windows).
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

// The light palette the screens were designed with: black text on light grey buttons and on
// white text boxes. Written out here, since Qt's own palettes follow a dark desktop (even
// Fusion's, under a platform theme that reports a dark appearance).
void QuizApplication::useDesignPalette()
{
    const QColor grey(239, 239, 239);
    QPalette design(Qt::black, grey, grey.lighter(150), grey.darker(150), grey.darker(130),
                    Qt::black, Qt::white, Qt::white, grey);
    design.setColor(QPalette::Highlight, QColor(48, 140, 198));
    design.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        design.setColor(QPalette::Disabled, role, QColor(190, 190, 190));
    // Every colour marked as set: a role left unset would still come from the platform theme.
    design.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(design);
    // A platform theme chosen with QT_QPA_PLATFORMTHEME also gives these kinds of widget
    // palettes of their own, which would win over the application's.
    for (const char *themed : {"QAbstractButton", "QCheckBox", "QRadioButton", "QToolButton",
                               "QLabel", "QLineEdit", "QTextEdit", "QTextControl", "QMenu",
                               "QMessageBoxLabel", "QGroupBox", "QHeaderView",
                               "QAbstractItemView", "QTabBar", "QMenuBar"})
        setPalette(design, themed);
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
