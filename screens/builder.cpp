// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "builder.h"

#include "fonts.h"
#include "imagefile.h"

#include <QFileInfo>
#include <QLayout>
#include <QPixmap>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace screens {

namespace {

QColor toColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString toQString(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
}

Qt::Alignment toQt(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Labels, check boxes and option buttons fill their rectangle with their back colour; unset
// colours are the system's button colours.
void applyColours(QWidget *control, const ControlRecord &record)
{
    QPalette palette = control->palette();
    palette.setColor(control->backgroundRole(),
                     record.back ? toColor(*record.back) : palette.color(QPalette::Button));
    palette.setColor(control->foregroundRole(),
                     record.fore ? toColor(*record.fore) : palette.color(QPalette::ButtonText));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Each kind is made as the class ControlClass gives it, and as nothing else.
template<ControlKind Kind>
Control<Kind> *create(const ControlRecord &record, QWidget *window);

template<>
FittingLabel *create<ControlKind::Label>(const ControlRecord &record, QWidget *window)
{
    auto *label = new FittingLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setText(record.caption.toString());
    label->setWordWrap(true);
    label->setAlignment(toQt(record.alignment) | Qt::AlignTop);
    applyColours(label, record);
    return label;
}

// Drawn at its own size in logical pixels. A screen of higher density gets the picture's @2x
// version, brought smoothly to the screen's own density. Null when the picture cannot be read.
QPixmap pictureFor(const ControlRecord &record, qreal density)
{
    const QString path = record.picture.toString();
    const QFileInfo file(path);
    QImage picture;
    if (density > 1)
        picture = readImageFile(file.path() + u'/' + file.completeBaseName() + u"@2x."_s
                                + file.suffix());
    if (picture.isNull())
        picture = readImageFile(path);
    if (picture.isNull())
        return {};
    const QSize size(twipsToPixels(record.width), twipsToPixels(record.height));
    if (picture.size() != size * density)
        picture = picture.scaled(size * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(density);
    return pixmap;
}

template<>
QLabel *create<ControlKind::Image>(const ControlRecord &record, QWidget *window)
{
    const QPixmap pixmap = pictureFor(record, window->devicePixelRatio());
    if (pixmap.isNull())
        return nullptr;
    auto *image = new QLabel(window);
    image->setPixmap(pixmap);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

// Outside a dialog no button is a default one: Enter and Escape press none of them.
template<>
QPushButton *create<ControlKind::PushButton>(const ControlRecord &record, QWidget *window)
{
    return new QPushButton(record.caption.toString(), window);
}

template<>
WrappingCheckBox *create<ControlKind::CheckBox>(const ControlRecord &record, QWidget *window)
{
    auto *box = new WrappingCheckBox(record.caption.toString(), window);
    box->setTristate(false);
    applyColours(box, record);
    return box;
}

// Option buttons of one window share their parent, so Qt makes them one exclusive group.
template<>
QRadioButton *create<ControlKind::OptionButton>(const ControlRecord &record, QWidget *window)
{
    auto *option = new QRadioButton(record.caption.toString(), window);
    applyColours(option, record);
    return option;
}

// No limit of its own: a pasted answer is taken whole, however long.
template<>
TextBox *create<ControlKind::TextBox>(const ControlRecord &, QWidget *window)
{
    auto *box = new TextBox(window);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QWidget *createControl(const ControlRecord &record, QWidget *window)
{
    switch (record.kind) {
    case ControlKind::Label:
        return create<ControlKind::Label>(record, window);
    case ControlKind::TextBox:
        return create<ControlKind::TextBox>(record, window);
    case ControlKind::PushButton:
        return create<ControlKind::PushButton>(record, window);
    case ControlKind::CheckBox:
        return create<ControlKind::CheckBox>(record, window);
    case ControlKind::OptionButton:
        return create<ControlKind::OptionButton>(record, window);
    case ControlKind::Image:
        return create<ControlKind::Image>(record, window);
    }
    return nullptr;
}

TextUse textUse(ControlKind kind)
{
    return kind == ControlKind::TextBox ? TextUse::Typed : TextUse::Caption;
}

void setFocusOrder(const ScreenDescription &screen, const std::vector<QWidget *> &controls,
                   ScreenWindow &window)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < screen.controls.size(); ++i)
        if (takesFocus(screen.controls[i].kind))
            order.push_back(i);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return screen.controls[a].tabIndex < screen.controls[b].tabIndex;
    });
    if (order.empty())
        return;
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls[order[i - 1]], controls[order[i]]);
    window.startAt(controls[order.front()]);
}

QSize toPixels(TwipsSize size)
{
    return {twipsToPixels(size.width), twipsToPixels(size.height)};
}

} // namespace

BuiltWindow buildWindow(const ScreenDescription &screen)
{
    auto window = std::make_unique<ScreenWindow>(toColor(screen.window.background),
                                                 toPixels(reachWithMargin(screen.controls)));
    window->setObjectName(toQString(screen.window.name));
    window->setWindowTitle(screen.window.title.toString());
    window->resize(toPixels(openingClientSize(screen)));
    QWidget *client = window->clientArea();
    // Controls take their parent's font when created, and a text box lays out its text right
    // away: giving the window the text boxes' font spares loading the default font for nothing.
    const auto textBox
            = std::find_if(screen.controls.begin(), screen.controls.end(),
                           [](const ControlRecord &c) { return c.kind == ControlKind::TextBox; });
    if (textBox != screen.controls.end())
        client->setFont(fontFor(textBox->font, TextUse::Typed));

    BuiltWindow built;
    built.controls.reserve(screen.controls.size());
    for (const ControlRecord &record : screen.controls) {
        QWidget *control = createControl(record, client);
        if (!control) {
            built.failure = u"Не удалось загрузить рисунок в окне «%1»."_s.arg(screen.window.title);
            built.controls.clear();
            return built;
        }
        control->setObjectName(toQString(record.name));
        control->setGeometry(twipsToPixels(record.left), twipsToPixels(record.top),
                             twipsToPixels(record.width), twipsToPixels(record.height));
        if (record.kind != ControlKind::Image)
            control->setFont(fontFor(record.font, textUse(record.kind)));
        if (!record.accessibleName.isEmpty())
            control->setAccessibleName(record.accessibleName.toString());
        built.controls.push_back(control);
    }
    // A screen's question is its first label: what a screen reader reads of the window.
    const auto question
            = std::find_if(screen.controls.begin(), screen.controls.end(),
                           [](const ControlRecord &c) { return c.kind == ControlKind::Label; });
    if (question != screen.controls.end())
        window->setAccessibleDescription(question->caption.toString());
    setFocusOrder(screen, built.controls, *window);
    window->layout()->activate(); // so that it can be drawn before it is first shown
    built.window = std::move(window);
    return built;
}

} // namespace screens
