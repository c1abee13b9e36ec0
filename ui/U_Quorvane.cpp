#include "U_Quorvane.h"

#include "U_QuorvanePublished.h"

#include "EntryCodeCount.h"
#include "ResultMessage.h"

TForm1* Form1 = nullptr;

const TPublishedClass& TForm1::Published() const {
    static const TPublishedClass published =
        TPublishedClass(TForm1Published)
            .Field("StaticText1", &TForm1::StaticText1)
            .Field("Memo1", &TForm1::Memo1)
            .Field("Memo2", &TForm1::Memo2)
            .Field("SolveBtn", &TForm1::SolveBtn)
            .Method("StaticText1Click", &TForm1::StaticText1Click)
            .Method("SolveBtnClick", &TForm1::SolveBtnClick);
    return published;
}

// The footer names the web page it opens: the address is kept once, in its caption.
void TForm1::StaticText1Click(TObject* /*Sender*/) {
    ShellExecuteA(Handle, "open", StaticText1->LinkAddress().c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

void TForm1::SolveBtnClick(TObject* /*Sender*/) {
    const int count = CountEntryCodes();
    ShowMessage(ResultMessage(count));
    Memo2->Visible = true;
}
