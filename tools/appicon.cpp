// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// Draws the application icon: a box in oblique view on squared paper, like the question 1
// picture. Writes the Windows icon (icon group with 32x32 2-colour, 32x32 16-colour and 16x16
// 16-colour images, BMP entries with AND masks), the freedesktop hicolor PNGs and, for the
// window icon, the small sizes as BMPs.
// Usage: appicon OUTPUT_DIR   (the results are committed under resources/icons/)

#include "generator.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

// The drawing on a 16-unit grid: squared paper with lines every 3 units, a box whose back face
// is its front face moved one square right and one up, clear of the border at 16 pixels.
constexpr int units = 16;
constexpr int gridLines[] = {2, 5, 8, 11, 14};
constexpr QPoint frontTopLeft(2, 7), frontBottomRight(10, 13), depth(3, -3);

struct Colours
{
    QRgb paper, border, grid, edge;
    bool withGrid;
};

// The 16 colours of the standard Windows palette, in their usual order.
const std::vector<QRgb> palette16 = {
        0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
        0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
        0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
const std::vector<QRgb> palette2 = {0xff000000, 0xffffffff};

const Colours twoColours{0xffffffff, 0xff000000, 0xffffffff, 0xff000000, false};
const Colours sixteenColours{0xffffffff, 0xff808080, 0xffc0c0c0, 0xff000080, true};
// At 16 pixels the grid would run into the edges of the box.
const Colours sixteenColoursPlain{0xffffffff, 0xff808080, 0xffc0c0c0, 0xff000080, false};
const Colours fullColours{0xffffffff, 0xff808080, 0xffd6d6d6, 0xff006060, true};

QImage drawIcon(int size, const Colours &colours, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colours.paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    const double scale = double(size) / units;
    const int penWidth = std::max(1, size / 24);
    auto at = [&](QPoint unit) {
        return QPointF(unit) * scale + QPointF(0.5, 0.5) * (smooth ? 0 : 1);
    };
    auto line = [&](QPoint from, QPoint to, Qt::PenStyle style, QRgb colour) {
        QPen pen(QColor::fromRgba(colour), penWidth, style, Qt::FlatCap);
        if (style == Qt::CustomDashLine)
            pen.setDashPattern({2, 2});
        painter.setPen(pen);
        painter.drawLine(at(from), at(to));
    };

    if (colours.withGrid) {
        for (int g : gridLines) {
            line({g, 0}, {g, units - 1}, Qt::SolidLine, colours.grid);
            line({0, g}, {units - 1, g}, Qt::SolidLine, colours.grid);
        }
    }
    painter.setPen(QPen(QColor::fromRgba(colours.border), penWidth));
    painter.setBrush(Qt::NoBrush);
    if (smooth) {
        const double inset = penWidth / 2.0;
        painter.drawRect(QRectF(inset, inset, size - penWidth, size - penWidth));
    } else {
        painter.drawRect(QRect(0, 0, size - 1, size - 1));
    }

    const QPoint ftl = frontTopLeft, fbr = frontBottomRight;
    const QPoint ftr(fbr.x(), ftl.y()), fbl(ftl.x(), fbr.y());
    const QPoint btl = ftl + depth, btr = ftr + depth, bbr = fbr + depth, bbl = fbl + depth;
    for (auto [from, to] : {std::pair{bbl, btl}, {bbl, bbr}, {bbl, fbl}})
        line(from, to, Qt::CustomDashLine, colours.edge);
    for (auto [from, to] : {std::pair{ftl, ftr},
                            {ftr, fbr},
                            {fbr, fbl},
                            {fbl, ftl},
                            {btl, btr},
                            {btr, bbr},
                            {ftl, btl},
                            {ftr, btr},
                            {fbr, bbr}})
        line(from, to, Qt::SolidLine, colours.edge);
    return image;
}

// The same drawing made for a large size rather than enlarged from the small one: a finer grid
// of thin lines, the box's solid edges as one stroke whose corners meet, finer dashes.
QImage drawLargeIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(0xffffffff);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 32.0; // a 32-unit grid, the paper squared every 4 units
    const double thin = std::max(1.0, size / 128.0);
    painter.setPen(QPen(QColor(0xd6, 0xd6, 0xd6), thin));
    for (int g = 4; g < 32; g += 4) {
        painter.drawLine(QPointF(g * unit, 0), QPointF(g * unit, size));
        painter.drawLine(QPointF(0, g * unit), QPointF(size, g * unit));
    }
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2 * thin));
    painter.drawRoundedRect(QRectF(thin, thin, size - 2 * thin, size - 2 * thin), 2 * unit,
                            2 * unit);

    const auto at = [&](double x, double y) { return QPointF(x * unit, y * unit); };
    // Front face 16 x 12 units, the back face moved 6 right and 6 up.
    const QPointF ftl = at(4, 14), ftr = at(20, 14), fbr = at(20, 26), fbl = at(4, 26);
    const QPointF depth = at(6, -6);
    const QPointF btl = ftl + depth, btr = ftr + depth, bbr = fbr + depth, bbl = fbl + depth;
    const QColor edge(0x00, 0x60, 0x60);
    QPen hidden(edge, 1.2 * unit, Qt::CustomDashLine, Qt::FlatCap);
    hidden.setDashPattern({2, 1.5});
    painter.setPen(hidden);
    for (auto [from, to] : {std::pair{bbl, btl}, {bbl, bbr}, {bbl, fbl}})
        painter.drawLine(from, to);
    QPainterPath solid;
    solid.addPolygon(QPolygonF({ftl, ftr, fbr, fbl, ftl}));
    solid.addPolygon(QPolygonF({ftl, btl, btr, ftr}));
    solid.addPolygon(QPolygonF({btr, bbr, fbr}));
    painter.setPen(QPen(edge, 1.5 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(solid);
    return image;
}

void put16(QByteArray &out, quint16 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), 2);
}

void put32(QByteArray &out, quint32 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), 4);
}

// One icon image in BMP form: header, palette, colour bits and AND mask, rows bottom-up.
QByteArray bmpEntry(const QImage &image, const std::vector<QRgb> &palette, int bits)
{
    const int w = image.width(), h = image.height();
    const int colourRow = ((w * bits + 31) / 32) * 4;
    const int maskRow = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(2 * h)); // colour bits and mask together
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);
    put32(out, quint32((colourRow + maskRow) * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, quint32(palette.size()));
    put32(out, 0);
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        out.append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const auto index
                    = std::find(palette.begin(), palette.end(), image.pixel(x, y) | 0xff000000)
                    - palette.begin();
            if (index == qsizetype(palette.size()))
                qFatal("colour %08x at %d,%d is not in the palette", image.pixel(x, y), x, y);
            const int bit = x * bits;
            row[bit / 8] = char(row[bit / 8] | (index << (8 - bits - bit % 8)));
        }
        out.append(row);
    }
    out.append(QByteArray(maskRow * h, '\0')); // every pixel opaque
    return out;
}

QByteArray icoFile(const std::vector<std::pair<QImage, int>> &images)
{
    std::vector<QByteArray> entries;
    for (const auto &[image, bits] : images)
        entries.push_back(bmpEntry(image, bits == 1 ? palette2 : palette16, bits));
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, quint16(entries.size()));
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto &[image, bits] = images[i];
        out.append(char(image.width())).append(char(image.height()));
        out.append(char(1 << bits)).append('\0');
        put16(out, 1);
        put16(out, quint16(bits));
        put32(out, quint32(entries[i].size()));
        put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &entry : entries)
        out.append(entry);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    return runGenerator(argc, argv, "appicon", [](const QDir &dir) {
        QFile ico(dir.filePath(QStringLiteral("geometry-quiz.ico")));
        if (!ico.open(QIODevice::WriteOnly)
            || ico.write(icoFile({{drawIcon(32, twoColours, false), 1},
                                  {drawIcon(32, sixteenColours, false), 4},
                                  {drawIcon(16, sixteenColoursPlain, false), 4}}))
                    < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ico.fileName()));
            return false;
        }
        auto save = [&](const QImage &image, const QString &file) {
            if (image.save(dir.filePath(file)))
                return true;
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(file)));
            return false;
        };
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QImage icon = size == 16 ? drawIcon(size, sixteenColoursPlain, false)
                    : size == 32           ? drawIcon(size, sixteenColours, false)
                    : size <= 48           ? drawIcon(size, fullColours, true)
                                           : drawLargeIcon(size);
            if (!save(icon, QStringLiteral("%1.png").arg(size)))
                return false;
            // The window icon's sizes, built into the program: an opaque BMP is read with no
            // decompression before the first window appears.
            if (size <= 48
                && !save(icon.convertToFormat(QImage::Format_RGB32),
                         QStringLiteral("%1.bmp").arg(size)))
                return false;
        }
        return true;
    });
}
