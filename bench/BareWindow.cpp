// The least Qt 6 Widgets program that shows Quorvane's window as it opens on a 96 dpi
// desktop: the same controls, texts, fonts and places, given by hand. No library, no window
// description, no icon: start-up is measured against it.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// The size is set in pixels, the unit of the places given below, so that text and geometry keep
// their proportion whatever logical dpi a point size would be converted with.
QFont ArialOf(int PixelSize) {
    QFont font("Arial");
    font.setPixelSize(PixelSize);
    return font;
}

// The window becomes the edit's parent and deletes it, so callers need not free or even keep the
// pointer.
QPlainTextEdit* Panel(QWidget* Window, const QString& Text, QRect Place, QColor Colour) {
    auto* edit = new QPlainTextEdit(Text, Window);
    edit->setGeometry(Place);
    edit->setFont(ArialOf(15));
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The palette is copied, changed and set back, because a change to the copy has no effect on
    // the edit until setPalette. Base is the colour behind the text of an edit.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Colour);
    edit->setPalette(palette);
    return edit;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Made after the application object, which Qt needs before the first widget, and so destroyed
    // before it, together with its children.
    QWidget window;
    window.setWindowTitle("The Quorvane Problem");
    window.setFont(ArialOf(11));
    window.resize(666, 474);

    Panel(&window,
          "The entry code for the quorvane is a three-digit odd number \n"
          "with no repeated  digits.  If you want to try to break in, what is the \n"
          "maximum number of entry codes you'll have to try?  (Remember that \n"
          "three-digit  numbers cannot start with zero.)\n\n"
          "Source: The Mensa Puzzle Page-A-Day Calender for April 12, 2010.\n\n"
          "Click the Solve it\" button to run the program which examines all 3-digit \n"
          "integers and counts odd numbers with no repeated digits.",
          QRect(30, 40, 498, 170), QColor(255, 255, 221));
    // The solution lies ready but must be hidden by name: a child made before its parent is shown
    // would otherwise appear with window.show().
    Panel(&window,
          "The Mensa Calendar derives it like this:\n\n"
          "There are 5 odd number choices for the third digit (1,3,5,7, or 9).\n\n"
          "For each of these, there are 8 choices for the 1st digit (not 0 and not the \n"
          "chosen final digit).\n\n"
          "For each 1st and 3rd chosen, there are 8 choices for the 2nd digit (not the \n"
          "1st and not the 3rd).\n\n"
          "So in total, there are 5 x 8 x 8 = 320 valid entry codes!\n",
          QRect(30, 228, 498, 204), QColor(255, 255, 128))
        ->hide();

    auto* button = new QPushButton("Solve it", &window);
    button->setGeometry(549, 38, 64, 21);

    auto* footer = new QLabel(
        "Copyright (C) 2026, The Quorvane Project, https://quorvane.example.org/", &window);
    QFont footerFont = ArialOf(12);
    footerFont.setBold(true);
    footerFont.setUnderline(true);
    footer->setFont(footerFont);
    footer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = footer->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    footer->setPalette(palette);
    // 459 + 15 = 474, the window's height, so the footer takes the bottom strip over the full
    // width of 666.
    footer->setGeometry(0, 459, 666, 15);

    // Moving the centre keeps the rectangle's size, so its top left corner is then the place for
    // the window. A 666 x 474 rectangle on a 1920 x 1080 screen at the origin, whose centre is
    // (959, 539), lands at (627, 303).
    QRect frame = window.frameGeometry();
    frame.moveCenter(application.primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
    return QApplication::exec();
}
