// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The picture of question 1 as the application carries it, and the icon theme's large icons.

#include "testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTest>

#include <queue>

using namespace Qt::StringLiterals;

namespace {
const QString resource = u":/resources/question1.jpg"_s;

// JPEG shifts colours a little (and thin teal lines lose some of their hue); a wrong drawing
// puts a different kind of pixel in place.
enum Kind { Paper, Grid, Edge };

Kind kindOf(QColor c)
{
    const int darkest = std::min({c.red(), c.green(), c.blue()});
    if (darkest > 235)
        return Paper;
    if (darkest > 170)
        return Grid;
    return Edge;
}
// The pixels of the box's edge colour (0, 96, 96), antialiased ones included, in groups of
// 4-connected neighbours: the sizes of the groups, largest first.
bool isEdge(QColor c)
{
    return c.red() < 90 && c.green() > c.red() + 30 && std::abs(c.green() - c.blue()) < 30;
}

QList<int> edgeGroups(const QImage &image)
{
    auto isEdgeAt = [&](int x, int y) { return isEdge(image.pixelColor(x, y)); };
    QList<int> groups;
    std::vector<bool> seen(std::size_t(image.width() * image.height()));
    for (int y0 = 0; y0 < image.height(); ++y0) {
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[std::size_t(y0 * image.width() + x0)] || !isEdgeAt(x0, y0))
                continue;
            int count = 0;
            std::queue<QPoint> open;
            open.push({x0, y0});
            seen[std::size_t(y0 * image.width() + x0)] = true;
            while (!open.empty()) {
                const QPoint p = open.front();
                open.pop();
                ++count;
                for (QPoint n :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!image.rect().contains(n)
                        || seen[std::size_t(n.y() * image.width() + n.x())]
                        || !isEdgeAt(n.x(), n.y()))
                        continue;
                    seen[std::size_t(n.y() * image.width() + n.x())] = true;
                    open.push(n);
                }
            }
            groups << count;
        }
    }
    std::sort(groups.rbegin(), groups.rend());
    return groups;
}
} // namespace

class TestPicture : public QObject
{
    Q_OBJECT
private slots:
    void isABaselineJfifAt96Dpi();
    void everyResourceLoads();
    void highDensityVersion();
    void pixels_data();
    void pixels();
    void largeIconsAreDrawnAtTheirSize_data();
    void largeIconsAreDrawnAtTheirSize();
};

void TestPicture::isABaselineJfifAt96Dpi()
{
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // SOI, then the APP0 JFIF segment: version 1.01, density in dots per inch, 96 x 96.
    QCOMPARE(bytes.left(4), QByteArray("\xFF\xD8\xFF\xE0", 4));
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(bytes.mid(11, 2), QByteArray("\x01\x01", 2));
    QCOMPARE(bytes.at(13), '\x01');
    QCOMPARE(bytes.mid(14, 4), QByteArray("\x00\x60\x00\x60", 4));
    QVERIFY2(bytes.contains(QByteArray("\xFF\xC0", 2)), "no baseline frame header");
    QVERIFY(!bytes.contains(QByteArray("\xFF\xC2", 2)));

    const QImage image(resource);
    QCOMPARE(image.size(), QSize(174, 182));
    QVERIFY(!image.isGrayscale());
}

void TestPicture::everyResourceLoads()
{
    QStringList loaded;
    QDirIterator it(u":/resources"_s, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir())
            continue;
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        loaded << it.fileName();
    }
    for (const char *name : {"question1.jpg", "question1@2x.jpg", "16.bmp", "32.bmp", "48.bmp"})
        QVERIFY2(loaded.contains(QLatin1StringView(name)), name);
}

void TestPicture::highDensityVersion()
{
    const QImage image(u":/resources/question1@2x.jpg"_s);
    QCOMPARE(image.size(), QSize(348, 364));
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);
    // The same drawing: a solid edge and the paper where the 1x picture has them.
    QVERIFY(kindOf(image.pixelColor(2 * 75, 2 * 70)) == Edge);
    QVERIFY(kindOf(image.pixelColor(2 * 70 + 1, 2 * 120 + 1)) == Paper);
}

void TestPicture::pixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    QTest::newRow("paper") << QPoint(10, 12) << int(Paper);
    QTest::newRow("vertical grid line") << QPoint(17, 12) << int(Grid);
    QTest::newRow("horizontal grid line") << QPoint(10, 18) << int(Grid);
    QTest::newRow("front face, top edge") << QPoint(75, 70) << int(Edge);
    QTest::newRow("front face, right edge") << QPoint(121, 120) << int(Edge);
    QTest::newRow("receding edge, top right") << QPoint(134, 57) << int(Edge);
    QTest::newRow("dashed back edge, a dash") << QPoint(56, 106) << int(Edge);
    QTest::newRow("dashed back edge, a gap") << QPoint(56, 102) << int(Grid);
    QTest::newRow("dashed bottom edge, a gap") << QPoint(61, 109) << int(Grid);
    QTest::newRow("inside the front face") << QPoint(70, 120) << int(Paper);
    QTest::newRow("white patch under the 8") << QPoint(74, 144) << int(Paper);
}

void TestPicture::pixels()
{
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    const QColor actual = QImage(resource).pixelColor(at);
    QVERIFY2(kindOf(actual) == expected, qPrintable(actual.name()));
}

void TestPicture::largeIconsAreDrawnAtTheirSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {64, 128, 256})
        QTest::addRow("%d", size) << size;
}

// An enlarged small drawing shows broad grid bars and edges that stop short of each other at
// the corners. Drawn at its size, the nine solid edges are one stroke, every dash of the three
// hidden edges is small beside it, and the border is a thin line.
void TestPicture::largeIconsAreDrawnAtTheirSize()
{
    QFETCH(int, size);
    const QImage icon(u":/theme/%1.png"_s.arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    const QList<int> groups = edgeGroups(icon);
    QVERIFY(groups.size() > 1);
    QVERIFY2(groups[1] * 8 < groups[0],
             qPrintable(u"%1 and %2 pixels"_s.arg(groups[0]).arg(groups[1])));
    // The box on a 32-unit grid: the front face's bottom-left corner at (4, 26), the back
    // face's top-right one at (26, 8). Just outside each, where two edges turn, the stroke
    // goes on round the corner.
    const double unit = size / 32.0;
    for (QPointF outside : {QPointF(4 - 0.3, 26 + 0.3), QPointF(26 + 0.3, 8 - 0.3)}) {
        const QPoint pixel(qFloor(outside.x() * unit), qFloor(outside.y() * unit));
        QVERIFY2(isEdge(icon.pixelColor(pixel)),
                 qPrintable(u"%1,%2 is %3"_s.arg(pixel.x()).arg(pixel.y()).arg(
                         icon.pixelColor(pixel).name())));
    }
    int border = 0;
    const int row = size / 2 + size / 16; // between two lines of the grid
    while (border < size && icon.pixelColor(border, row).lightness() < 240)
        ++border;
    QVERIFY2(border <= size / 32, qPrintable(QString::number(border)));
}

QUIZ_TEST_MAIN(TestPicture)
#include "tst_picture.moc"
