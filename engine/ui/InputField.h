#pragma once
// A single-line text input. A tap gives it the text focus (the platform then shows its text
// input, the on-screen keyboard on a phone); typing and pasting insert at the caret, replacing
// the selection, each character passing the validator first; the editing keys move the caret,
// extend the selection, delete, select all, copy and cut. The label shows the text (or dots
// for hidden characters) with the caret and the selection while focused, else the placeholder
// when empty.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/TextInputHandler.h"

namespace engine {

class Text;

class InputField : public Component, public IPointerClickHandler, public ITextInputHandler {
public:
    // Returns the character to insert at `charIndex` (code points) of `text`, or 0 to refuse.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    int characterLimit = 0;  // code points; 0 for none
    bool hideCharacters = false;
    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;  // the focus went, or the player confirmed
    Event<const std::string&> onSubmit;   // the player confirmed (Enter), after onEndEdit

    const std::string& text() const { return _text; }
    // Sets the text as code does: not validated, cut to the limit; the caret goes to its end.
    void SetText(std::string text);
    bool interactable() const { return _interactable; }
    // A field that is not interactable loses the focus and ignores taps.
    void SetInteractable(bool interactable);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // Code-point positions: the caret, and the other end of the selection (equal when none).
    int caretPosition() const { return _caret; }
    int selectionAnchor() const { return _anchor; }
    void Select(int anchor, int caret);
    std::string SelectedText() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnEditKey(EditKey key, bool extend) override;
    void OnTextFocusLost() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Replaces the selection with `inserted`, moves the caret after it, reports a change.
    void ReplaceSelection(const std::u32string& inserted);
    void Changed();
    // Gives the text focus to the next (or previous) field of the form this one belongs to.
    void FocusNeighbour(int step);
    void Refresh();
    int Length() const { return static_cast<int>(_chars.size()); }

    std::u32string _chars;
    std::string _text;
    int _caret = 0, _anchor = 0;
    bool _interactable = true;
};

}  // namespace engine
