#pragma once
// What a text input control implements to receive typing while it has the text focus of the
// event system (see EventSystem::SetTextFocus).
#include <string>

namespace engine {

// NextField and PreviousField are Tab and Shift+Tab: on to the form's next text field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Submit, NextField, PreviousField };

struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    // Typed or pasted text, UTF-8.
    virtual void OnTextInput(const std::string& utf8) = 0;
    // `extend`: the key was pressed with shift, so the selection grows instead of collapsing.
    virtual void OnEditKey(EditKey key, bool extend) = 0;
    virtual void OnTextFocusLost() = 0;
};

}  // namespace engine
