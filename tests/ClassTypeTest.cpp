#include "RecordedForm.h"

#include <functional>

namespace {

// What the face's ObjectAs finds an object to be, against C++'s own dynamic_cast, which the
// native builds have: for each class of the face, each kind of object and none.
using TAsk = std::function<bool(TObject*)>;

template <class TClass> TAsk Agrees() {
    return [](TObject* Object) {
        const TObject* constant = Object;
        return ObjectAs<TClass>(Object) == dynamic_cast<TClass*>(Object) &&
               ObjectAs<TClass>(constant) == dynamic_cast<const TClass*>(constant);
    };
}

// A component of a class the face does not know, which is taken for its nearest known base.
class TPlainComponent : public TComponent {
public:
    using TComponent::TComponent;
    std::string_view ClassName() const override { return "TPlainComponent"; }
};

struct ClassCase {
    const char* label;
    TAsk agrees;
};

class ClassType : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassType, IsWhatCppFindsForEveryKindOfObject) {
    vcl::recording::Reset();
    TPlainComponent owner(nullptr);
    auto* form = new TTestForm(&owner);
    TObject* objects[] = {nullptr,           &owner,          Application,          form,
                          new TButton(form), new TMemo(form), new TStaticText(form)};
    for (TObject* object : objects)
        EXPECT_TRUE(GetParam().agrees(object))
            << GetParam().label << " of " << (object ? object->ClassName() : "nullptr");
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassType,
    testing::Values(ClassCase{"TComponent", Agrees<TComponent>()},
                    ClassCase{"TControl", Agrees<TControl>()}, ClassCase{"TForm", Agrees<TForm>()},
                    ClassCase{"TButton", Agrees<TButton>()}, ClassCase{"TMemo", Agrees<TMemo>()},
                    ClassCase{"TStaticText", Agrees<TStaticText>()}),
    [](const testing::TestParamInfo<ClassCase>& param) { return param.param.label; });

} // namespace
