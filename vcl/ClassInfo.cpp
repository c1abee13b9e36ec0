/*
 * Holds the tables that say which properties each class in a window description has, and how a
 * value is checked and put into a component. Checking a value needs no component, while assigning
 * one casts the component to the class the entry belongs to. The class entries are chained through
 * Base up to TControl's, so a lookup starts with a class's own properties and goes on to the
 * inherited ones. The tables are constants with no state of their own, and the order of the
 * control classes is checked when the program is built.
 */
#include "ClassInfo.h"

#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"
#include "TStaticText.h"

#include <array>

namespace vcl {

namespace {

constexpr std::array<TEnumName<TAlign>, 2> AlignNames{{{"alNone", alNone}, {"alBottom", alBottom}}};

TAlign AlignValue(const TDescriptionValue& Value) {
    return EnumValue(Value, AlignNames);
}

// Any font setting of its own stops a control from following its parent's font.
template <auto Member, auto Reader> constexpr TPropertyInfo FontField(std::string_view Name) {
    // Member and Reader are template arguments, so the setter captures nothing and the entry can
    // stand in a constexpr table. Properties are assigned in the description's order, so a
    // ParentFont = True that comes after a font setting turns following back on, and ScaleForm
    // then replaces the font with the form's.
    return ReadProperty<Reader, [](TComponent& Component, auto Value) {
        auto& control = As<TControl>(Component);
        control.Font.*Member = std::move(Value);
        control.ParentFont = false;
    }>(Name);
}

// The size is written out: a further entry does not compile until the 19 is raised with it. The
// same holds for the tables below.
constexpr std::array<TPropertyInfo, 19> ControlProperties{{
    Field<&TControl::Left, IntegerValue>("Left"),
    Field<&TControl::Top, IntegerValue>("Top"),
    Field<&TControl::Width, IntegerValue>("Width"),
    Field<&TControl::Height, IntegerValue>("Height"),
    Field<&TControl::Align, AlignValue>("Align"),
    Field<&TControl::Cursor, CursorValue>("Cursor"),
    ReadProperty<ColorValue,
                 [](TComponent& Component, TColor Value) {
                     auto& control = As<TControl>(Component);
                     control.Color = Value;
                     // A colour of its own ends following the parent's, as with fonts; a
                     // ParentColor later in the description has the last word.
                     control.ParentColor = false;
                 }>("Color"),
    Field<&TControl::ParentColor, BooleanValue>("ParentColor"),
    FontField<&TFont::Name, StringValue>("Font.Name"),
    FontField<&TFont::Height, IntegerValue>("Font.Height"),
    FontField<&TFont::Color, ColorValue>("Font.Color"),
    FontField<&TFont::Charset, CharsetValue>("Font.Charset"),
    FontField<&TFont::Style, FontStylesValue>("Font.Style"),
    Field<&TControl::ParentFont, BooleanValue>("ParentFont"),
    Field<&TControl::TabOrder, IntegerValue>("TabOrder"),
    Field<&TControl::TabStop, BooleanValue>("TabStop"),
    Field<&TControl::Visible, BooleanValue>("Visible"),
    Field<&TControl::AccessibleName, StringValue>("AccessibleName"),
    {"OnClick", pkValue,
     [](const TDescriptionValue& Value, const TPublishedTable& Form) {
         (void)HandlerName(Value, Form);
     },
     [](TComponent& Component, const TDescriptionValue& Value, const TFormBinding& Form) {
         // Binding the handler takes the form being loaded, whereas the check above needs just the
         // published names, so a description can be checked with no form at hand.
         As<TControl>(Component).OnClick = EventValue(Value, Form);
     }},
}};
// The null base ends the walk in FindProperty.
constexpr TClassInfo ControlInfo{"TControl", nullptr, ControlProperties};

constexpr std::array<TPropertyInfo, 1> ButtonProperties{{
    Field<&TButton::Caption, StringValue>("Caption"),
}};
constexpr TClassInfo ButtonInfo{ButtonClassName, &ControlInfo, ButtonProperties};

constexpr std::array<TPropertyInfo, 1> MemoProperties{{
    Field<&TMemo::Lines, StringListValue>("Lines.Strings"),
}};
constexpr TClassInfo MemoInfo{MemoClassName, &ControlInfo, MemoProperties};

constexpr std::array<TEnumName<TAlignment>, 3> AlignmentNames{{
    {"taLeftJustify", taLeftJustify},
    {"taRightJustify", taRightJustify},
    {"taCenter", taCenter},
}};

TAlignment AlignmentValue(const TDescriptionValue& Value) {
    return EnumValue(Value, AlignmentNames);
}

constexpr std::array<TPropertyInfo, 3> StaticTextProperties{{
    Field<&TStaticText::Caption, StringValue>("Caption"),
    Field<&TStaticText::Alignment, AlignmentValue>("Alignment"),
    Field<&TStaticText::AutoSize, BooleanValue>("AutoSize"),
}};
constexpr TClassInfo StaticTextInfo{StaticTextClassName, &ControlInfo, StaticTextProperties};

constexpr std::array<TEnumName<TPosition>, 2> PositionNames{{
    {"poDesigned", poDesigned},
    {"poScreenCenter", poScreenCenter},
}};

TPosition PositionValue(const TDescriptionValue& Value) {
    return EnumValue(Value, PositionNames);
}

// A density or text height: the layout is scaled by it, so it cannot be zero or less.
int PositiveValue(const TDescriptionValue& Value) {
    const int number = IntegerValue(Value);
    // 0 and -96 are refused, 1 is accepted. The error tells of the value alone; ReadProperties
    // adds the property's name and the line.
    if (number <= 0)
        throw EPropertyValueError("expected a number above 0, found " + std::to_string(number));
    return number;
}

// Forms here never scroll; a description that asks them to cannot be honoured.
bool NoScrollValue(const TDescriptionValue& Value) {
    // False may be written out, and the AutoScroll entry's setter then has nothing to store.
    if (BooleanValue(Value))
        throw EPropertyValueError("only False is supported: a form never scrolls");
    return false;
}

// These come on top of TControl's properties, which a form has through Base, its font settings
// among them.
constexpr std::array<TPropertyInfo, 7> FormProperties{{
    Field<&TForm::Caption, StringValue>("Caption"),
    Field<&TForm::ClientWidth, IntegerValue, TForm>("ClientWidth"),
    Field<&TForm::ClientHeight, IntegerValue, TForm>("ClientHeight"),
    Field<&TForm::Position, PositionValue>("Position"),
    Field<&TForm::PixelsPerInch, PositiveValue, TForm>("PixelsPerInch"),
    Field<&TForm::TextHeight, PositiveValue, TForm>("TextHeight"),
    ReadProperty<NoScrollValue, [](TComponent&, bool) {}>("AutoScroll"),
}};
constexpr TClassInfo FormInfo{"TForm", &ControlInfo, FormProperties};

constexpr std::array<const TClassInfo*, 3> ControlClassTable{&MemoInfo, &ButtonInfo,
                                                             &StaticTextInfo};

// Compares the table with ControlClassNames place by place while compiling, so a class added,
// renamed or moved in one of them alone stops the build.
static_assert(
    [] {
        // Sizes come first, so that the loop cannot index past the end of the shorter table.
        if (ControlClassTable.size() != ControlClassNames.size())
            return false;
        for (std::size_t i = 0; i < ControlClassTable.size(); ++i)
            if (ControlClassTable[i]->Name != ControlClassNames[i])
                return false;
        return true;
    }(),
    "the classes a description may create are those the backends' tables cover");

} // namespace

const TPropertyInfo* FindProperty(const TClassInfo& Class, std::string_view Name) {
    // The nearest class wins, so an entry in a derived class would hide one of the same name in
    // its base. For a TButton, Caption is found in its own table, Left in TControl's, and
    // Lines.Strings in neither, which gives nullptr.
    for (const TClassInfo* c = &Class; c; c = c->Base)
        if (const TPropertyInfo* property = FindPropertyIn(c->Properties, Name))
            return property;
    return nullptr;
}

const TClassInfo& FormClassInfo() {
    return FormInfo;
}

std::span<const TClassInfo* const> ControlClassInfos() {
    return ControlClassTable;
}

} // namespace vcl
