#include "quizapplication.h"

#include <QMessageBox>

QuizApplication::QuizApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("geometry-quiz"));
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
