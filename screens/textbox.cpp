// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "textbox.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace screens {

namespace {

// What Qt's line edit tells a screen reader (the role, the value, the states, the text, caret
// and selection, editing), with the attributes as one run over the whole text.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    // The box is kept by the base class as object(), which box() casts back on each call, so
    // nothing about the text is cached here.
    explicit AccessibleTextBox(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) { }

    QString text(QAccessible::Text t) const override
    {
        // The value is the box's content; the name, description and other texts stay those of
        // QAccessibleWidget.
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Under multiple inheritance each interface sits at its own address inside this object,
        // and the caller gets only a void pointer. The cast to the exact interface has to happen
        // here, or calls would go through the wrong table.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0. For another index, or with nothing
        // selected, the offsets stay 0 and 0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Offsets become a start and a length: 2 to 5 selects 3 characters from 2.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // mid() takes a negative length as "to the end", so without this check text(3, 2) would
        // return everything from offset 3 on.
        if (startOffset > endOffset)
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The offset after the last character has a caret position but no character, and gets an
        // empty rectangle.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        // Where the box draws the text, its scroll and margins included, from where it draws
        // its caret: the caret's rectangle is centred on the caret.
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QString shown = box()->displayText();
        // The caret is the one point whose drawn position the box reveals, scroll included. The
        // width of text between it and the character is added or taken away: at 7 pixels a
        // character, with the caret at offset 5 and x 100, offset 2 starts at 100 + 14 - 35 = 79.
        const int caretX = caret.left() + caret.width() / 2;
        const int left = caretX + metrics.horizontalAdvance(shown.left(offset))
                - metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        // The line of text is centred on the caret's height: a caret 20 high at y 4 and a font 16
        // high give y 6.
        const QRect rect(left, caret.top() + (caret.height() - metrics.height()) / 2,
                         metrics.horizontalAdvance(character), metrics.height());
        // Accessibility rectangles are in screen coordinates; offsetAtPoint() maps the other way.
        return rect.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // The box keeps its caret in view, so moving the caret is what scrolls; the end index is not
    // used.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // An offset of -2 is the caret's, by convention.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        // The base class splits the string it gets from text() and characterCount(), and needs a
        // real offset there, so the caret's is put in first.
        return QAccessibleTextInterface::textBeforeOffset(caretFor(offset), type, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(caretFor(offset), type, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(caretFor(offset), type, startOffset,
                                                      endOffset);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        // The edit is made on a copy, then set whole, which also clears the selection and undo
        // history and moves the caret to the end.
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // The end offset becomes a count: replacing 1 to 3 of "abcd" with "X" gives "aXd".
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    TextBox *box() const { return static_cast<TextBox *>(object()); }
    // Only -2 is translated; other offsets pass through unchanged.
    int caretFor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

} // namespace

QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object)
{
    // Qt offers the factory a class name with the object; the match is what makes the downcast
    // valid.
    if (className == QLatin1StringView(TextBox::staticMetaObject.className()))
        return new AccessibleTextBox(static_cast<TextBox *>(object));
    // Null leaves other classes to Qt's remaining factories.
    return nullptr;
}

} // namespace screens
