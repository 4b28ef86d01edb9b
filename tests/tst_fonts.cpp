// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The program's own faces and font configuration, and the way back to the system's fonts.

#include "app/platform.h"
#include "app/quizapplication.h"
#include "testsupport.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>

using namespace testsupport;

namespace {
// Set by the user: the program must keep to the system's fonts.
bool userChoseAConfiguration()
{
    return qEnvironmentVariableIsSet("FONTCONFIG_FILE")
            || qEnvironmentVariableIsSet("FONTCONFIG_PATH");
}

QList<QImage> renderScreens()
{
    QList<QImage> images;
    for (int screen : {1, 2, 3}) {
        const auto built = makeScreen(screen);
        for (auto *box : built->window()->findChildren<QLineEdit *>())
            box->setText(QStringLiteral("76,5 верно"));
        images << built->window()->grab().toImage();
    }
    return images;
}
} // namespace

class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void onlyTheProgramsFacesAreListed();
    void typedTextIsDrawn_data();
    void typedTextIsDrawn();
    // Last: it leaves the program on the system's fonts.
    void systemFontsDrawTheSameScreens();
};

void TestFonts::onlyTheProgramsFacesAreListed()
{
    renderScreens(); // each face is registered when a screen first draws with it
    QStringList families = QFontDatabase::families();
    // Qt lists fontconfig's generic names as families of their own.
    families.removeIf([](const QString &family) {
        return family == u"Serif" || family == u"Sans Serif" || family == u"Monospace";
    });
    if (userChoseAConfiguration()) {
        QVERIFY2(families.size() > 2, qPrintable(families.join(u", ")));
        return;
    }
    QVERIFY2(families == (QStringList{"Liberation Sans", "Liberation Serif"}),
             qPrintable(families.join(u", ")));
    QStringList styles = QFontDatabase::styles(QStringLiteral("Liberation Serif"));
    styles.sort();
    QCOMPARE(styles, (QStringList{"Bold", "Bold Italic", "Regular"}));
}

void TestFonts::typedTextIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "0123456789,.-+e";
    QTest::newRow("latin") << "seventy-six";
    QTest::newRow("cyrillic") << "семьдесят шесть ЁЖЩ";
}

void TestFonts::typedTextIsDrawn()
{
    QFETCH(QString, text);
    const auto form = makeScreen(3);
    auto *box = form->window()->findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->resize(600, box->height());
    for (QChar c : text)
        QVERIFY2(c == u' ' || box->fontMetrics().inFont(c), qPrintable(QString(c)));
    const QImage empty = box->grab().toImage();
    box->setText(text);
    const QImage typed = box->grab().toImage();
    QVERIFY(typed != empty);
}

// Where the system has the same faces, its configuration draws the same pixels.
void TestFonts::systemFontsDrawTheSameScreens()
{
    const QList<QImage> own = renderScreens();
    platform::useSystemFonts();
    QVERIFY2(QFontDatabase::families().size() > 2, "the system's fonts are not listed");
    const QList<QImage> system = renderScreens();
    for (qsizetype i = 0; i < own.size(); ++i)
        QVERIFY2(own[i] == system[i], qPrintable(QStringLiteral("screen %1").arg(i + 1)));
}

int main(int argc, char *argv[])
{
    QuizApplication application(argc, argv);
    TestFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
