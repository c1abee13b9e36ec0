/*
 * Checks that a mismatch between a form class's members and its published table raises
 * std::logic_error. The first test makes a fresh TPublishedClass from the table and tries one bad
 * binding on it. The second loads descriptions through the form's own Published, whose table is
 * accepted but whose names lead to no member.
 */
#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "core/Description.h"

#include <Vcl.h>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A form whose code and published table can be bound wrongly, as an edit might leave them.
class TBindingForm : public TForm {
public:
    TButton* Button1 = nullptr;
    // Absent from PublishedFields, so it is refused under its own name, and as a TMemo it is
    // refused under Button1 too, which the table gives as a TButton.
    TMemo* Memo1 = nullptr;
    void Button1Click(TObject*) {}

    static constexpr TPublishedField PublishedFields[]{{"Button1", "TButton"}};
    static constexpr std::string_view PublishedMethods[]{"Button1Click"};
    static constexpr TPublishedTable PublishedTable{"TBindingForm", PublishedFields,
                                                    PublishedMethods};

    using TForm::TForm;
    // No Field or Method call follows the constructor, so Button1 and Button1Click are published
    // yet tied to nothing.
    const TPublishedClass& Published() const override {
        static const TPublishedClass published = TPublishedClass(PublishedTable);
        return published;
    }
};

struct WrongBinding {
    const char* label;
    std::function<void(TPublishedClass&)> bind;
};

TEST(PublishedClass, RefusesAMemberTheTableDoesNotPublish) {
    const WrongBinding cases[] = {
        {"a field the table lacks",
         [](TPublishedClass& c) { c.Field<&TBindingForm::Memo1>("Memo1"); }},
        {"a field of another class than the table's",
         [](TPublishedClass& c) { c.Field<&TBindingForm::Memo1>("Button1"); }},
        {"a handler the table lacks",
         [](TPublishedClass& c) { c.Method<&TBindingForm::Button1Click>("Memo1Click"); }},
    };
    for (const WrongBinding& binding : cases) {
        // Made anew for each case, so that one refused binding cannot affect the next.
        TPublishedClass published(TBindingForm::PublishedTable);
        EXPECT_THROW(binding.bind(published), std::logic_error) << binding.label;
    }
}

// A description the table accepts, loaded into a form whose code binds none of it: the
// fault is the form's code, not the description's.
TEST(PublishedClass, APublishedNameLeftUnboundIsTheCodesFault) {
    // The first names only the unbound field; the second names the unbound handler as well.
    const char* const descriptions[] = {
        "object BindingForm: TBindingForm\n  object Button1: TButton\n  end\nend\n",
        "object BindingForm: TBindingForm\n  object Button1: TButton\n"
        "    OnClick = Button1Click\n  end\nend\n",
    };
    for (const char* text : descriptions) {
        TBindingForm form(nullptr);
        EXPECT_THROW(LoadDescription(form, form.Published(), ControlClasses(),
                                     ParseDescription(text, "TEST"), "TEST"),
                     std::logic_error)
            << text;
    }
}

} // namespace
