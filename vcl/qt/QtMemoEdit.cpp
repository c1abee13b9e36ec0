#include "QtMemoEdit.h"

#include "QtConvert.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace vcl::qt {

namespace {

bool Fractional(double Ratio) {
    return Ratio != std::floor(Ratio);
}

// The device pixels a widget's logical span covers, as Qt's painting rounds it: its start and
// its length each to the nearest.
int DeviceEnd(int Start, int Length, double Ratio) {
    return qRound(Start * Ratio) + qRound(Length * Ratio);
}

// The smallest extra margin on a span's far side that leaves at least one device pixel of
// frame there.
int FarMargin(int Start, int Length, int Frame, double Ratio) {
    int margin = 0;
    while (margin < Length && DeviceEnd(Start + Frame, Length - 2 * Frame - margin, Ratio) >=
                                  DeviceEnd(Start, Length, Ratio))
        ++margin;
    return margin;
}

} // namespace

QMargins EditFrameMargins(QRect Geometry, int FrameWidth) {
    const double ratio = DevicePixelRatio();
    QMargins margins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
    if (Fractional(ratio)) {
        margins.setRight(FrameWidth + FarMargin(Geometry.x(), Geometry.width(), FrameWidth, ratio));
        margins.setBottom(FrameWidth +
                          FarMargin(Geometry.y(), Geometry.height(), FrameWidth, ratio));
    }
    return margins;
}

TMemoEdit::TMemoEdit(QWidget* Parent) : QPlainTextEdit(Parent) {}

bool TMemoEdit::event(QEvent* Event) {
    if (Event->type() == QEvent::Paint) {
        QPainter painter(this);
        painter.fillRect(rect(), FrameColour());
        return true;
    }
    if ((Event->type() == QEvent::Move || Event->type() == QEvent::Resize) &&
        Fractional(DevicePixelRatio()))
        KeepFrameWhole();
    return QPlainTextEdit::event(Event);
}

// What the style draws a frame in, read from one drawn where a pixel is a pixel.
QColor TMemoEdit::FrameColour() {
    QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = image.rect();
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    painter.end();
    return image.pixelColor(0, image.height() / 2);
}

void TMemoEdit::KeepFrameWhole() {
    const QMargins whole =
        EditFrameMargins(QRect(mapTo(window(), QPoint(0, 0)), size()), frameWidth());
    const int frame = frameWidth();
    setViewportMargins(0, 0, whole.right() - frame, whole.bottom() - frame);
}

} // namespace vcl::qt
