#pragma once

// Helpers for the face's tests on the recording backend, which draws nothing.

#include "Recording.h"
#include "TestForm.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A description of the test form: Memo1 and Button1 with ControlSettings, then Others, laid
// out for the recording desktop (120 ppi, "0" 16 pixels high in a 14-pixel font), so that
// nothing is scaled.
inline std::string TestFormText(const std::string& FormSettings, const std::string& Memo1,
                                const std::string& Button1, const std::string& Others = "") {
    return "object TestForm: TTestForm\n  ClientWidth = 400\n  ClientHeight = 300\n"
           "  Font.Height = -14\n  PixelsPerInch = 120\n  TextHeight = 16\n" +
           FormSettings + "  object Memo1: TMemo\n" + Memo1 + "  end\n" +
           "  object Button1: TButton\n" + Button1 + "  end\n" + Others + "end\n";
}

// A test form loaded from its description, its native controls made by the recording backend.
class RecordedForm : public testing::Test {
protected:
    void SetUp() override {
        vcl::recording::Reset();
        Application->Initialize();
    }
    void TearDown() override { form.reset(); }

    TTestForm& Load(const std::string& Text) {
        form = std::make_unique<TTestForm>(nullptr);
        form->LoadFromText(Text, "TEST");
        return *form;
    }

    // The control of that name on the loaded form.
    template <class TClass = TControl> TClass& Control(std::string_view Name) const {
        auto* control = dynamic_cast<TClass*>(form->FindComponent(Name));
        if (!control)
            throw std::logic_error("no " + std::string(Name) + " of that class on the form");
        return *control;
    }

    // The names of the form's controls in the order their native controls were made.
    std::vector<std::string> MadeInOrder() const {
        std::vector<std::string> names;
        for (const vcl::recording::TRecordedControl& native : vcl::recording::Record().Natives)
            if (native.Control != form.get())
                names.push_back(native.Control->Name);
        return names;
    }

    std::unique_ptr<TTestForm> form;
};
