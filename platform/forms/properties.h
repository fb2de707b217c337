#pragma once
// The property tables of the class library's classes (properties_*.cpp) and what their
// setters share: references to other components of the form, and pictures by resource name.
// Internal to the form reader.

#include <string>

#include "platform/forms/class_registry.h"
#include "platform/forms/picture.h"
#include "platform/forms/strings.h"
#include "platform/forms/text_alignment.h"

namespace platform::forms {

// --- tables, each naming its base ---
const TPropertyTable& ComponentProperties();  // non-visual components: no properties, no parent
const TPropertyTable& ControlProperties();    // every control; attaches to a parent control
const TPropertyTable& TimerProperties();
const TPropertyTable& MenuProperties();
const TPropertyTable& PopupMenuProperties();
const TPropertyTable& MenuItemProperties();
const TPropertyTable& ImageProperties();
const TPropertyTable& ImageListProperties();
const TPropertyTable& ButtonProperties();     // TExplorerButton, TBitBtn
const TPropertyTable& PanelProperties();
const TPropertyTable& ToolbarProperties();
const TPropertyTable& GradientProperties();
const TPropertyTable& LabelProperties();
const TPropertyTable& TabSetProperties();
const TPropertyTable& SizeBorderProperties();
const TPropertyTable& NotebookProperties();
const TPropertyTable& EditProperties();
const TPropertyTable& MemoProperties();
const TPropertyTable& UpDownProperties();
const TPropertyTable& ListBoxProperties();
const TPropertyTable& BitmapListBoxProperties();
const TPropertyTable& ComboBoxProperties();
const TPropertyTable& CheckBoxProperties();
const TPropertyTable& RadioGroupProperties();

// The component of the form named by the value (the form itself included), which must be a T.
TComponent& ReferencedComponent(TComponent& from, const TValue& value);
template <class T>
T& Referenced(TComponent& from, const TValue& value) {
    TComponent& c = ReferencedComponent(from, value);
    auto* typed = dynamic_cast<T*>(&c);
    if (!typed) value.Fail(value.Text() + " is a " + c.ClassName() + ", which does not fit here");
    return *typed;
}

// Replaces the lines by the list of texts of the value.
void FillStrings(TStrings& strings, const TValue& value);

// LeftJustify, RightJustify or Center.
TAlignment AlignmentValue(const TValue& value);

// The embedded picture named by the value, with its size read from the picture itself.
TPicture PictureValue(const TValue& value);

}  // namespace platform::forms
