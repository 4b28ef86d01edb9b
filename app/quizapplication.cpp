#include "quizapplication.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace {
// The sizes a window manager asks for; the larger ones come from the installed icon theme.
// Every size given here is decoded and sent to the X server before the first window appears.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/resources/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
}

QuizApplication::QuizApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("geometry-quiz"));
    setApplicationVersion(QStringLiteral(QUIZ_VERSION_TEXT));
    setDesktopFileName(QStringLiteral(QUIZ_APP_ID));
    setWindowIcon(applicationIcon());
    // The interface is Russian whatever the regional settings: Qt's own texts too, such as
    // the context menu of a text box.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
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
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    QMessageBox report(QMessageBox::Critical, QStringLiteral("Ошибка"),
                       QStringLiteral("В программе произошла ошибка: %1.").arg(what));
    report.setInformativeText(QStringLiteral("Программа будет закрыта."));
    report.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    report.exec();
    QCoreApplication::exit(failureExitCode);
}
