// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The program's own faces and font configuration, and the way back to the system's fonts.

#include "screens/fonts.h"
#include "testsupport.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <fontconfig/fontconfig.h>

using namespace Qt::StringLiterals;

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
            box->setText(u"76,5 верно"_s);
        images << built->window()->grab().toImage();
    }
    return images;
}
} // namespace

class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    // A warning no case expects fails it: "one warning" means one.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    // Each of these leaves the program as it starts, on its own faces.
    void cleanup() { screens::prepareFonts(); }
    void aFaceThatDoesNotRegisterHandsOverToTheSystem();
    void aMissingFaceHandsOverToTheSystem();
    void onlyTheProgramsFacesAreListed();
    void typedTextIsDrawn_data();
    void typedTextIsDrawn();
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
    QVERIFY2(families == (QStringList{"Geometry Quiz Sans", "Geometry Quiz Serif"}),
             qPrintable(families.join(u", ")));
    QStringList styles = QFontDatabase::styles(u"Geometry Quiz Serif"_s);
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
    auto *box = form->window()->findChild<QLineEdit *>(u"Text1"_s);
    box->resize(600, box->height());
    for (QChar c : text)
        QVERIFY2(c == u' ' || box->fontMetrics().inFont(c), qPrintable(QString(c)));
    const QImage empty = box->grab().toImage();
    box->setText(text);
    const QImage typed = box->grab().toImage();
    QVERIFY(typed != empty);
}

namespace {
// Whether every face that the system's configuration lists under Liberation's families and the
// program's styles is one the program's faces were cut from: Qt may pick any of them.
bool systemHasTheProgramsFaces()
{
    const struct
    {
        const char *pattern, *source;
    } faces[] = {
            {"Liberation Serif:style=Regular", "LiberationSerif-Regular"},
            {"Liberation Serif:style=Bold", "LiberationSerif-Bold"},
            {"Liberation Serif:style=Bold Italic", "LiberationSerif-BoldItalic"},
            {"Liberation Sans:style=Regular", "LiberationSans-Regular"},
    };
    bool same = true;
    for (const auto &face : faces) {
        QFile own(u"%1/%2.ttf"_s.arg(QStringLiteral(QUIZ_FONTS_DIR), QLatin1StringView(face.source)));
        const QByteArray ownData = own.open(QIODevice::ReadOnly) ? own.readAll() : QByteArray();
        FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(face.pattern));
        FcObjectSet *fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet *listed = FcFontList(nullptr, pattern, fileOnly);
        for (int i = 0; listed && i < listed->nfont; ++i) {
            FcChar8 *file = nullptr;
            if (FcPatternGetString(listed->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            QFile installed(QFile::decodeName(reinterpret_cast<const char *>(file)));
            same = same && installed.open(QIODevice::ReadOnly) && installed.readAll() == ownData;
        }
        if (listed)
            FcFontSetDestroy(listed);
        FcObjectSetDestroy(fileOnly);
        FcPatternDestroy(pattern);
    }
    return same;
}
} // namespace

// A face that does not register must not leave captions in empty boxes: the system's fonts
// take over, as they do when the program's faces are missing. Where the system has the very
// faces the program's were cut from, they draw the very same screens: the cut changed nothing
// drawn.
void TestFonts::aFaceThatDoesNotRegisterHandsOverToTheSystem()
{
    const QList<QImage> own = renderScreens();
    QVERIFY(screens::usingOwnFaces() || userChoseAConfiguration());
    QTest::ignoreMessage(QtWarningMsg,
                         "geometry-quiz: не удалось подключить шрифт Broken; текст "
                         "выводится системными шрифтами.");
    QVERIFY(!screens::registerFace(u"Broken"_s, QByteArray("not a font")));
    QVERIFY(!screens::usingOwnFaces());
    QVERIFY2(QFontDatabase::families().size() > 2, "the system's fonts are not listed");

    const QList<QImage> system = renderScreens();
    for (int screen : {1, 2, 3}) {
        const auto built = makeScreen(screen);
        for (auto *label : built->window()->findChildren<QLabel *>()) {
            const QFontMetrics metrics(label->font());
            for (QChar c : label->text())
                QVERIFY2(c == u' ' || metrics.inFont(c),
                         qPrintable(QFontInfo(label->font()).family() + u' ' + c));
        }
    }
    if (!systemHasTheProgramsFaces())
        QSKIP("the system's Liberation faces are not the ones the program's were cut from");
    for (qsizetype i = 0; i < own.size(); ++i)
        QVERIFY2(own[i] == system[i], qPrintable(u"screen %1"_s.arg(i + 1)));
}

// A face the program should carry and does not (a damaged program file): the same as one that
// does not register, not captions in empty boxes. A style it does not carry is no such fault.
void TestFonts::aMissingFaceHandsOverToTheSystem()
{
    if (userChoseAConfiguration())
        QSKIP("the user's configuration lists the system's fonts from the start");
    const QFont boldSans = screens::fontFor(
            {.face = screens::Face::MsSansSerif, .points = 18, .weight = screens::Weight::Bold});
    QVERIFY(screens::usingOwnFaces());
    // Gone after the start, before a screen first asks for a face.
    Q_CLEANUP_RESOURCE(faces);
    QTest::ignoreMessage(QtWarningMsg,
                         "geometry-quiz: в программе нет шрифта "
                         "GeometryQuizSerif-Regular; текст выводится системными "
                         "шрифтами.");
    const QFont serif = screens::fontFor({.face = screens::Face::TimesNewRoman, .points = 18});
    Q_INIT_RESOURCE(faces);
    QVERIFY(!screens::usingOwnFaces());
    QVERIFY2(QFontDatabase::families().size() > 2, "the system's fonts are not listed");
    QVERIFY(QFontMetrics(serif).inFont(u'Ж'));
    QVERIFY(QFontMetrics(boldSans).inFont(u'Ж'));
}

QUIZ_TEST_MAIN(TestFonts)

#include "tst_fonts.moc"
