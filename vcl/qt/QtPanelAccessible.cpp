// A memo's text as assistive technology reads it. Qt's own interface for a QPlainTextEdit
// asks its cursor for places before the start and past the end, where a screen reader's
// caret can stand, and warns each time; this one keeps every place within the text.

#include "QtAccessibility.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

namespace vcl::qt {

namespace {

// Answers a screen reader's questions about a QPlainTextEdit and carries out its edits, working
// through the edit's own document and cursors. Offsets are clamped by Within to 0..LastPosition()
// before they reach a cursor or a block lookup; attributes instead answers an outside offset with
// -1. Line questions are resolved by LineAround from the current layout, other boundaries by Qt's
// base interface, and ranges to select, delete or replace by Spanning. No text or caret is cached
// here, so an answer reflects the edit at the moment of the call.
class TPanelAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TPanelAccessible(QPlainTextEdit* Edit)
        : QAccessibleWidget(Edit, QAccessible::EditableText) {}

    // Each base interface lies at its own address within the object, and the caller turns the void
    // pointer straight back into the interface it asked for. Without the casts it would get the
    // wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (Type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Value)
            return edit()->toPlainText();
        return QAccessibleWidget::text(Kind);
    }

    // --- the caret and the selection

    int cursorPosition() const override { return edit()->textCursor().position(); }
    // Setting the position without KeepAnchor moves the anchor too, so a selection is dropped.
    void setCursorPosition(int Position) override {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(Within(Position));
        edit()->setTextCursor(cursor);
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    // Both results are written in every case: 0 and 0 when nothing is selected or Index is not 0.
    void selection(int Index, int* Start, int* End) const override {
        const QTextCursor cursor = edit()->textCursor();
        const bool selected = Index == 0 && cursor.hasSelection();
        *Start = selected ? cursor.selectionStart() : 0;
        *End = selected ? cursor.selectionEnd() : 0;
    }
    // The edit holds one selection, so adding one replaces it.
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int Index) override {
        if (Index != 0)
            return;
        // textCursor() returns a copy, so the change takes effect only once it is set back. The
        // caret stays where it was.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int Index, int Start, int End) override {
        if (Index != 0)
            return;
        // The caret ends up at End, which Spanning sets last.
        edit()->setTextCursor(Spanning(Start, End));
    }

    // --- the text

    int characterCount() const override { return LastPosition(); }
    // The range is half-open: in "abc", (1, 9) is clamped to (1, 3) and gives "bc". A reversed
    // range gives an empty text; without the max, a length of -1 would make mid return all the
    // rest.
    QString text(int Start, int End) const override {
        Start = Within(Start);
        End = Within(End);
        return edit()->toPlainText().mid(Start, std::max(0, End - Start));
    }

    // A line is a line as laid out in the panel's width; other boundaries are Qt's own.
    // Past the last character nothing follows; Qt's own search for a boundary from there
    // never ends.
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                         int* End) const override {
        // The clamped offset is compared, so a place beyond the end counts as the end, and an
        // empty text has nothing at any offset.
        if (Boundary != QAccessible::LineBoundary && Within(Offset) == LastPosition())
            return Nothing(Start, End);
        if (Boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(Within(Offset), Boundary, Start, End);
        LineAround(Within(Offset), Start, End);
        return text(*Start, *End);
    }
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                             int* End) const override {
        if (Boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(Within(Offset), Boundary, Start, End);
        int lineStart = 0, lineEnd = 0;
        LineAround(Within(Offset), &lineStart, &lineEnd);
        if (lineStart == 0) {
            *Start = *End = 0;
            return {};
        }
        LineAround(lineStart - 1, Start, End);
        return text(*Start, *End);
    }
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                            int* End) const override {
        if (Boundary != QAccessible::LineBoundary && Within(Offset) == LastPosition())
            return Nothing(Start, End);
        if (Boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(Within(Offset), Boundary, Start, End);
        int lineStart = 0, lineEnd = 0;
        LineAround(Within(Offset), &lineStart, &lineEnd);
        // lineEnd is exclusive, so it is also where the next line starts. In "ab\n" the first line
        // ends at 3, which is LastPosition(), so nothing follows it.
        if (lineEnd >= LastPosition())
            return Nothing(Start, End);
        LineAround(lineEnd, Start, End);
        return text(*Start, *End);
    }

    QString attributes(int Offset, int* Start, int* End) const override {
        // The panel's text is plain: one font and one pair of colours throughout.
        *Start = 0;
        *End = LastPosition();
        // LastPosition() itself is still inside, since the caret can stand there.
        if (Offset < 0 || Offset > LastPosition())
            *Start = *End = -1;
        // The font as drawn: its size is set in pixels, which Qt gives in points here.
        const QFontInfo font(edit()->font());
        const QPalette palette = edit()->palette();
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;"
                              "color:rgb(%5);background-color:rgb(%6);")
            .arg(font.family())
            .arg(font.pointSizeF())
            .arg(font.weight())
            .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
            .arg(Rgb(palette.color(QPalette::Text)))
            .arg(Rgb(palette.color(QPalette::Base)));
    }

    // --- places on the screen

    QRect characterRect(int Offset) const override {
        // A cursor of its own on the document leaves the user's caret and selection alone.
        QTextCursor cursor(edit()->document());
        cursor.setPosition(Within(Offset));
        // cursorRect gives the caret's narrow rectangle: its place and height serve, but its width
        // must be replaced by the character's. A line break or the end of the text has no glyph
        // and gets a width of 1, so that the rectangle is not empty.
        QRect place = edit()->cursorRect(cursor);
        const QString character = text(Within(Offset), Within(Offset) + 1);
        place.setWidth(character.isEmpty() || character == QLatin1String("\n")
                           ? 1
                           : edit()->fontMetrics().horizontalAdvance(character));
        // cursorRect counts from the viewport, not from the edit, whose frame and margins lie
        // between the two.
        return place.translated(edit()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& Point) const override {
        const QPoint inside = edit()->viewport()->mapFromGlobal(Point);
        // cursorForPosition finds the nearest place even for a point outside, so such points must
        // be turned away first.
        if (!edit()->viewport()->rect().contains(inside))
            return -1;
        return edit()->cursorForPosition(inside).position();
    }
    // Scrolls the panel to the text without moving the caret.
    void scrollToSubstring(int Start, int) override {
        // ensureCursorVisible follows only the edit's own caret, so the caret is lent to the place
        // and then put back. The saved cursor holds the anchor too, which keeps the selection.
        const QTextCursor caret = edit()->textCursor();
        QTextCursor place(edit()->document());
        place.setPosition(Within(Start));
        edit()->setTextCursor(place);
        edit()->ensureCursorVisible();
        // Putting the caret back can scroll the edit to it again, so the scroll position is noted
        // before and restored last.
        const int scrolled = edit()->verticalScrollBar()->value();
        edit()->setTextCursor(caret);
        edit()->verticalScrollBar()->setValue(scrolled);
    }

    // --- editing

    void deleteText(int Start, int End) override { Spanning(Start, End).removeSelectedText(); }
    void insertText(int Offset, const QString& Text) override {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(Within(Offset));
        cursor.insertText(Text);
    }
    // Inserting over a selection removes the selected text first; with Start equal to End this is
    // a plain insertion.
    void replaceText(int Start, int End, const QString& Text) override {
        Spanning(Start, End).insertText(Text);
    }

private:
    // The constructor accepts nothing but a QPlainTextEdit, which makes the unchecked cast valid.
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }

    // The place after the last character; the document's own count takes in a final
    // paragraph end that no cursor can pass.
    int LastPosition() const { return edit()->document()->characterCount() - 1; }
    // An empty document still counts its one paragraph end, so LastPosition() is at least 0 and
    // the clamp's bounds stay in order.
    int Within(int Position) const { return std::clamp(Position, 0, LastPosition()); }

    QString Nothing(int* Start, int* End) const {
        *Start = *End = LastPosition();
        return {};
    }

    // The first call sets anchor and position together, the second moves the position alone. The
    // ends may come in either order: (5, 2) selects the same text as (2, 5), with the caret at 2.
    QTextCursor Spanning(int Start, int End) const {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(Within(Start));
        cursor.setPosition(Within(End), QTextCursor::KeepAnchor);
        return cursor;
    }

    // The laid-out line that holds Position, its line break included.
    void LineAround(int Position, int* Start, int* End) const {
        // Position must already be within the text. The layout counts from the block's start,
        // hence the subtraction below and the addition afterwards. A block at 10 whose 12
        // characters wrap as 8 and 4 gives 10..18 and 18..23: only its last line takes in the
        // paragraph end, and the final block's is cut off by LastPosition().
        const QTextBlock block = edit()->document()->findBlock(Position);
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(Position - block.position()) : QTextLine();
        // A block that has not been laid out has no lines, so the whole block stands for one.
        if (!line.isValid()) {
            *Start = block.position();
            *End = std::min(block.position() + block.length(), LastPosition());
            return;
        }
        *Start = block.position() + line.textStart();
        *End = std::min(*Start + line.textLength() +
                            (line.lineNumber() == layout->lineCount() - 1 ? 1 : 0),
                        LastPosition());
    }

    static QString Rgb(const QColor& Color) {
        return QStringLiteral("%1,%2,%3").arg(Color.red()).arg(Color.green()).arg(Color.blue());
    }
};

} // namespace

// The new object is handed over to the caller; nothing here keeps or deletes it.
QAccessibleInterface* MakePanelAccessible(QPlainTextEdit* Edit) {
    return new TPanelAccessible(Edit);
}

} // namespace vcl::qt
