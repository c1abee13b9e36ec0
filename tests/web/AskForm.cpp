// A form whose button runs a handler named for no event: it shows a box and, once the box is
// dismissed, reveals the reply. On the web the handler has to wait for the box like any other.

#include <Vcl.h>

#include <string>

class TAskForm : public TForm {
public:
    TButton* AskBtn = nullptr;
    TMemo* Reply = nullptr;
    void AnswerWanted(TObject* /*Sender*/) {
        ShowMessage(std::string("Asked ") + "once");
        Reply->Visible = true;
    }

    static constexpr TPublishedField PublishedFields[]{{"AskBtn", "TButton"}, {"Reply", "TMemo"}};
    static constexpr std::string_view PublishedMethods[]{"AnswerWanted"};
    static constexpr TPublishedTable PublishedTable{"TAskForm", PublishedFields, PublishedMethods};

    using TForm::TForm;
    const TPublishedClass& Published() const override {
        static const TPublishedClass published =
            TPublishedClass(PublishedTable)
                .Field<&TAskForm::AskBtn>("AskBtn")
                .Field<&TAskForm::Reply>("Reply")
                .Method<&TAskForm::AnswerWanted>("AnswerWanted");
        return published;
    }
};

TAskForm* AskForm = nullptr;

int main() {
    try {
        Application->Initialize();
        Application->CreateForm(AskForm);
        Application->Run();
    } catch (const std::exception& E) {
        Application->ShowException(E);
        return 1;
    }
    return 0;
}
