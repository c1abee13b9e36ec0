#pragma once

#include <Vcl.h>

// A small form class for the library's own tests: one memo, one button and a handler that
// counts its calls, and throws when told to.
class TTestForm : public TForm {
public:
    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    int Clicks = 0;
    TObject* LastSender = nullptr;
    const char* ClickFailure = nullptr;
    void Button1Click(TObject* Sender) {
        ++Clicks;
        LastSender = Sender;
        if (ClickFailure)
            throw Exception(ClickFailure);
    }

    static constexpr TPublishedField PublishedFields[]{{"Memo1", "TMemo"}, {"Button1", "TButton"}};
    static constexpr std::string_view PublishedMethods[]{"Button1Click"};
    static constexpr TPublishedTable PublishedTable{"TTestForm", PublishedFields, PublishedMethods};

    using TForm::TForm;
    const TPublishedClass& Published() const override {
        static const TPublishedClass published =
            TPublishedClass(PublishedTable)
                .Field<&TTestForm::Memo1>("Memo1")
                .Field<&TTestForm::Button1>("Button1")
                .Method<&TTestForm::Button1Click>("Button1Click");
        return published;
    }
};
