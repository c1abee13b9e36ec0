#pragma once

// A memo's multi-line edit on Qt, framed whole at any device pixel ratio.

#include <QMargins>
#include <QPlainTextEdit>
#include <QRect>

namespace vcl::qt {

// The room an edit at Geometry (in its window's logical pixels) keeps between its edges and
// its text area, frame included, in logical pixels: the frame's width, and on the right and
// bottom one more pixel wherever the screen's ratio would round the frame there away.
QMargins EditFrameMargins(QRect Geometry, int FrameWidth);

// Where a screen's ratio is not 1, Qt's styles draw a frame of one logical pixel with a pen
// that the text area's edges, rounded their own way, partly cover, and sides of it are lost.
// This edit fills its frame itself, whole device pixels up to the text area, in the colour
// its style draws the frame in.
class TMemoEdit : public QPlainTextEdit {
public:
    explicit TMemoEdit(QWidget* Parent);

protected:
    bool event(QEvent* Event) override;

private:
    QColor FrameColour();
    void KeepFrameWhole();
};

} // namespace vcl::qt
