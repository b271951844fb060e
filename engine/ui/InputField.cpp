/*
 * Edits one line of text held as code points and mirrors it to a label. The characters, caret and
 * anchor are the working state, and _text is their UTF-8 copy. Typing and deleting replace the
 * selection, which renews that copy, redraws the label and then tells listeners; mere caret moves
 * only redraw. Focus is not stored here: the event system holds it, and every redraw asks for it
 * to choose between the plain text and the one with caret and selection.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Utf8.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr char32_t HIDDEN = U'\u2022';
constexpr char32_t CARET = U'|';
const std::string SELECTION_START = "<color=#3a6fd8ff>", SELECTION_END = "</color>";

}  // namespace

void InputField::Start() { Refresh(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::SetText(std::string text) {
    std::u32string chars = Utf8::Decode(text);
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) chars.resize(characterLimit);
    const bool changed = chars != _chars;
    _chars = std::move(chars);
    _caret = _anchor = Length();
    // An equal text raises no onValueChanged, but the caret may have moved, so the label is still
    // redrawn.
    if (changed) Changed();
    else Refresh();
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) DeactivateInputField();
}

bool InputField::isFocused() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->HasTextFocus(this);
}

void InputField::ActivateInputField() {
    if (!_interactable || !IsActiveAndEnabled()) return;
    // The focus is requested before selecting, since the redraw in Select shows a caret and
    // selection only for the focused field.
    if (EventSystem* events = EventSystem::Current()) events->SetTextFocus(GetNode(), this);
    Select(0, Length());  // as a tap into a field does: typing replaces what is there
}

void InputField::DeactivateInputField() {
    if (EventSystem* events = EventSystem::Current()) events->ClearTextFocus(this);
}

void InputField::Select(int anchor, int caret) {
    _anchor = std::clamp(anchor, 0, Length());
    _caret = std::clamp(caret, 0, Length());
    Refresh();
}

std::string InputField::SelectedText() const {
    const auto [from, to] = std::minmax(_anchor, _caret);
    return Utf8::Encode(std::u32string_view(_chars).substr(from, to - from));
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!isFocused()) ActivateInputField();
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!_interactable) return;
    const auto [from, to] = std::minmax(_anchor, _caret);
    // The selection is about to be replaced, so its characters count as free: limit 10, length 9
    // and 3 selected leave 10 - (9 - 3) = 4.
    const int room = characterLimit > 0 ? characterLimit - (Length() - (to - from)) : std::numeric_limits<int>::max();
    std::u32string accepted;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (static_cast<int>(accepted.size()) >= room) break;
        if (c < 0x20 || c == 0x7F) continue;  // one line: line breaks and controls never enter
        if (onValidateInput) {
            // The validator sees the text as it will be around the insertion point.
            std::u32string before = _chars.substr(0, from) + accepted + _chars.substr(to);
            // The validator may swap the character or drop it with 0. For "ad" with the caret at 1
            // and 'b' already accepted, it gets "abd" and index 2.
            c = onValidateInput(Utf8::Encode(before), from + static_cast<int>(accepted.size()), c);
            if (c == 0) continue;
        }
        accepted += c;
    }
    // When every character was refused, the selected text stays.
    if (!accepted.empty()) ReplaceSelection(accepted);
}

void InputField::OnEditKey(EditKey key, bool extend) {
    if (!_interactable) return;
    const bool selection = _anchor != _caret;
    auto moveTo = [&](int position) {
        _caret = std::clamp(position, 0, Length());
        if (!extend) _anchor = _caret;
        Refresh();
    };
    switch (key) {
        case EditKey::Backspace:
            // With nothing selected, the anchor steps over the previous character, so the deletion
            // becomes a one-character selection replaced by nothing. At position 0 the two stay
            // equal and no change is reported.
            if (!selection && _caret > 0) _anchor = _caret - 1;
            if (_anchor != _caret) ReplaceSelection({});
            break;
        case EditKey::Delete:
            if (!selection && _caret < Length()) _anchor = _caret + 1;
            if (_anchor != _caret) ReplaceSelection({});
            break;
        case EditKey::Left:
            // Without extend, an arrow collapses the selection to its edge instead of stepping:
            // from anchor 2 and caret 5, Left goes to 2 and Right to 5.
            if (selection && !extend) moveTo(std::min(_anchor, _caret));
            else moveTo(_caret - 1);
            break;
        case EditKey::Right:
            if (selection && !extend) moveTo(std::max(_anchor, _caret));
            else moveTo(_caret + 1);
            break;
        case EditKey::Home: moveTo(0); break;
        case EditKey::End: moveTo(Length()); break;
        case EditKey::SelectAll: Select(0, Length()); break;
        case EditKey::Copy:
        case EditKey::Cut:
            // Hidden characters stay on the device: no copy of a secret.
            if (!selection || hideCharacters) break;
            if (EventSystem* events = EventSystem::Current()) events->textCopied.Invoke(SelectedText());
            if (key == EditKey::Cut) ReplaceSelection({});
            break;
        case EditKey::Submit: {
            // A handler may move the focus on (to the form's next field): this one ends first.
            const std::string text = _text;
            DeactivateInputField();
            onSubmit.Invoke(text);
            break;
        }
        case EditKey::NextField: FocusNeighbour(1); break;
        case EditKey::PreviousField: FocusNeighbour(-1); break;
    }
}

// The form is the smallest subtree around this field that holds another field one can type
// into; its fields are walked in reading order, top row first.
void InputField::FocusNeighbour(int step) {
    std::vector<InputField*> fields;
    for (Node* around = GetNode()->Parent(); around && fields.size() < 2; around = around->Parent()) {
        fields.clear();
        for (InputField* field : around->GetComponentsInChildren<InputField>())
            if (field == this || field->interactable()) fields.push_back(field);
    }
    if (fields.size() < 2) return;
    std::stable_sort(fields.begin(), fields.end(), [](const InputField* a, const InputField* b) {
        const Rect ra = a->GetNode()->WorldRect(), rb = b->GetNode()->WorldRect();
        // Centres no further apart than half the smaller height count as one row: heights 40 and
        // 60 allow 20.
        const float row = std::min(ra.height, rb.height) / 2;
        if (std::abs(ra.Center().y - rb.Center().y) > row) return ra.Center().y > rb.Center().y;
        return ra.Center().x < rb.Center().x;
    });
    const auto at = std::find(fields.begin(), fields.end(), this);
    const int count = static_cast<int>(fields.size());
    // Adding count keeps the index from going negative: of 3 fields, stepping back from the first
    // gives (0 - 1 + 3) % 3 = 2.
    fields[(static_cast<int>(at - fields.begin()) + step + count) % count]->ActivateInputField();
}

void InputField::OnTextFocusLost() {
    _anchor = _caret;
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::ReplaceSelection(const std::u32string& inserted) {
    const auto [from, to] = std::minmax(_anchor, _caret);
    _chars.replace(from, to - from, inserted);
    // std::minmax returns references, so from and to alias _anchor and _caret: anything that needs
    // the old range must come before this assignment.
    _caret = _anchor = from + static_cast<int>(inserted.size());
    Changed();
}

void InputField::Changed() {
    _text = Utf8::Encode(_chars);
    Refresh();
    // Raised last, so a handler that reads or sets the text finds _text and the label already up
    // to date.
    onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
    const bool focused = isFocused();
    if (placeholder) placeholder->GetNode()->SetActive(_chars.empty() && !focused);
    if (!textComponent) return;
    // One dot per code point keeps the caret and anchor positions valid for the hidden text too.
    std::u32string shown = hideCharacters ? std::u32string(_chars.size(), HIDDEN) : _chars;
    // The label's rich text would read a '<' of the player's text as markup: such text is
    // shown plain, with the caret but no selection colour.
    const bool plain = shown.find(U'<') != std::u32string::npos;
    textComponent->richText = !plain;
    if (!focused) {
        textComponent->SetText(Utf8::Encode(shown));
        return;
    }
    const auto [from, to] = std::minmax(_anchor, _caret);
    std::string display = Utf8::Encode(std::u32string_view(shown).substr(0, from));
    // The caret goes on whichever side of the selection it stands; the from != to test further
    // down stops it being drawn twice when nothing is selected. In "abcd" with anchor 1 and caret
    // 3, the pieces are a, coloured bc, caret, d.
    if (_caret == from) display += Utf8::Encode(CARET);
    if (from != to) {
        const std::string selected = Utf8::Encode(std::u32string_view(shown).substr(from, to - from));
        display += plain ? selected : SELECTION_START + selected + SELECTION_END;
    }
    if (_caret == to && from != to) display += Utf8::Encode(CARET);
    display += Utf8::Encode(std::u32string_view(shown).substr(to));
    textComponent->SetText(display);
}

}  // namespace engine
