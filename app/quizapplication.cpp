// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "quizapplication.h"

#include "platform.h"
#include "screens/imagefile.h"
#include "screens/outlinestyle.h"
#include "screens/screenwindow.h"
#include "screens/textbox.h"

#include <QAccessible>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {
// The sizes built in (QUIZ_WINDOW_ICON_SIZES) are those a window manager asks for; the larger
// ones come from the installed icon theme. Each is read before the first window appears, so
// they are uncompressed BMPs.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir sizes(u":/resources/icons"_s);
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(screens::readImageFile(sizes.filePath(file))));
    return icon;
}
} // namespace

QuizApplication::QuizApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    useDesignPalette();
    setStyle(new screens::OutlineStyle);
    QAccessible::installFactory(screens::accessibleScreenWindow);
    QAccessible::installFactory(screens::accessibleTextBox);
    // The run decides what closing its last window does (Quiz).
    setQuitOnLastWindowClosed(false);
    setApplicationName(u"geometry-quiz"_s);
    setApplicationVersion(QStringLiteral(QUIZ_VERSION_TEXT));
    setDesktopFileName(QStringLiteral(QUIZ_APP_ID));
    platform::setWindowIcon(applicationIcon);
    // The interface is Russian whatever the regional settings: Qt's own texts too, such as
    // the context menu of a text box. They are built into the program where no Qt is
    // installed beside it (Windows).
    auto *qtTexts = new QTranslator(this);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const QString &directory :
         {u":/translations"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qtTexts->load(russian, u"qtbase"_s, u"_"_s, directory)) {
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
    // palettes of their own, which would win over the application's: the classes that
    // QApplicationPrivate::initializeWidgetPalettesFromTheme() sets palettes for.
    for (const char *themed :
         {"QAbstractButton", "QCheckBox", "QRadioButton", "QToolButton", "QLabel", "QLineEdit",
          "QTextEdit", "QTextControl", "QMenu", "QMessageBoxLabel", "QGroupBox", "QHeaderView",
          "QAbstractItemView", "QTabBar", "QMenuBar"})
        setPalette(design, themed);
}

void QuizApplication::reportFailure(const QString &what)
{
    auto *report = new QMessageBox(QMessageBox::Critical, u"Ошибка"_s, what);
    report->setInformativeText(u"Программа будет закрыта."_s);
    report->addButton(u"ОК"_s, QMessageBox::AcceptRole);
    report->setAttribute(Qt::WA_DeleteOnClose);
    // However the report is dismissed, the run ends as failed.
    connect(report, &QDialog::finished, [] { platform::endRun(failureExitCode); });
    // As QDialog::open(), but a box where the platform would maximize it (the web).
    report->setWindowModality(Qt::ApplicationModal);
    report->setVisible(true);
}
