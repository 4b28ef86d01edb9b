// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// Draws the picture of question 1: a 6 x 8 x 4 box in oblique view on squared paper, at its
// own size and at twice that for high-density screens.
// Usage: question1-picture OUTPUT_DIR   (writes question1.jpg and question1@2x.jpg, committed
// under resources/)

#include "generator.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

constexpr QSize pictureSize(174, 182);
constexpr int square = 13;
constexpr QPoint gridOrigin(4, 5);
constexpr int dotsPerMeterAt96Dpi = 3780; // 96 dpi once the JPEG writer rounds it
const QColor gridColor(214, 214, 214);
const QColor edgeColor(0, 96, 96);

void drawSquaredPaper(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(0, 0), pictureSize), Qt::white);
    painter.setPen(gridColor);
    for (int x = gridOrigin.x(); x <= 160; x += square)
        painter.drawLine(x, 0, x, pictureSize.height() - 4);
    for (int y = gridOrigin.y(); y <= 174; y += square)
        painter.drawLine(0, y, pictureSize.width() - 1, y);
}

// Three pixels high along the bottom edge, darkest at the left.
void drawShadow(QPainter &painter)
{
    QLinearGradient gradient(0, 0, pictureSize.width(), 0);
    gradient.setColorAt(0, QColor(120, 120, 120));
    gradient.setColorAt(1, QColor(225, 225, 225));
    painter.fillRect(0, pictureSize.height() - 3, pictureSize.width(), 3, gradient);
}

void drawBox(QPainter &painter)
{
    const QRect front(QPoint(30, 70), QPoint(121, 135));
    const QPoint depth(2 * square, -2 * square);
    const QRect back = front.translated(depth);

    QPen solid(edgeColor, 1);
    painter.setPen(solid);
    painter.drawLine(front.topLeft(), front.topRight());
    painter.drawLine(front.topRight(), front.bottomRight());
    painter.drawLine(front.bottomRight(), front.bottomLeft());
    painter.drawLine(front.bottomLeft(), front.topLeft());
    painter.drawLine(back.topLeft(), back.topRight());
    painter.drawLine(back.topRight(), back.bottomRight());
    painter.drawLine(front.topLeft(), back.topLeft());
    painter.drawLine(front.topRight(), back.topRight());
    painter.drawLine(front.bottomRight(), back.bottomRight());

    // The hidden edges: 4 pixels drawn, 3 left out, each starting at the hidden corner.
    QPen dashed = solid;
    dashed.setDashPattern({4, 3});
    dashed.setCapStyle(Qt::FlatCap);
    painter.setPen(dashed);
    painter.drawLine(back.bottomLeft(), back.topLeft());
    painter.drawLine(back.bottomLeft(), back.bottomRight());
    painter.drawLine(back.bottomLeft(), front.bottomLeft());
}

void drawDimension(QPainter &painter, QPoint centre, const QString &digit)
{
    const QRect patch(centre - QPoint(5, 7), QSize(11, 15));
    painter.fillRect(patch, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(patch, Qt::AlignCenter, digit);
}

QImage drawPicture(int scale)
{
    QImage image(pictureSize * scale, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeterAt96Dpi * scale);
    image.setDotsPerMeterY(dotsPerMeterAt96Dpi * scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawSquaredPaper(painter);
    drawShadow(painter);
    drawBox(painter);

    QFont digits(QStringLiteral("Liberation Sans"));
    digits.setPixelSize(16); // digits of about 12 pixels
    painter.setFont(digits);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawDimension(painter, QPoint(78, 151), QStringLiteral("8"));
    drawDimension(painter, QPoint(143, 127), QStringLiteral("4"));
    drawDimension(painter, QPoint(89, 98), QStringLiteral("6"));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    return runGenerator(argc, argv, "question1-picture", [](const QDir &dir) {
        for (const auto &[scale, name] : {std::pair{1, "question1.jpg"}, {2, "question1@2x.jpg"}}) {
            QImageWriter writer(dir.filePath(QString::fromLatin1(name)), "jpeg");
            writer.setQuality(95);
            if (!writer.write(drawPicture(scale))) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(writer.fileName()),
                             qPrintable(writer.errorString()));
                return false;
            }
        }
        return true;
    });
}
