#pragma once

#include <Vcl.h>

// The program's window: the puzzle, the button that solves it, the explanation that is
// revealed once the answer has been given, and the footer that links to our web page.
class TForm1 : public TForm {
public:
    TStaticText* StaticText1 = nullptr;
    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    TButton* SolveBtn = nullptr;
    void StaticText1Click(TObject* Sender);
    void SolveBtnClick(TObject* Sender);

    using TForm::TForm;
    const TPublishedClass& Published() const override;
};

extern TForm1* Form1;
