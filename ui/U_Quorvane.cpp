/*
 * Links the names in the window's description to the form's members, and answers the two clicks:
 * one opens the footer's link through the shell, the other counts the entry codes, shows the
 * result and reveals the second memo.
 */
#include "U_Quorvane.h"

#include "U_QuorvanePublished.h"

#include "EntryCodeCount.h"
#include "ResultMessage.h"

TForm1* Form1 = nullptr;

const TPublishedClass& TForm1::Published() const {
    // Built on the first call and then shared by later calls and other forms of the class.
    static const TPublishedClass published =
        TPublishedClass(TForm1Published)
            .Field<&TForm1::StaticText1>("StaticText1")
            .Field<&TForm1::Memo1>("Memo1")
            .Field<&TForm1::Memo2>("Memo2")
            .Field<&TForm1::SolveBtn>("SolveBtn")
            .Method<&TForm1::StaticText1Click>("StaticText1Click")
            .Method<&TForm1::SolveBtnClick>("SolveBtnClick");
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
    // ShowMessage returns once the box is dismissed, so the memo appears after the answer has been
    // read.
    Memo2->Visible = true;
}
