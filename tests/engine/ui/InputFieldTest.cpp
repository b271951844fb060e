// The text input: focus by tap, typing through the validator, the limit, caret, selection,
// the editing keys, paste and copy, and what its label shows.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// One input field with a label and a placeholder, plus recorders for what it reports: every text
// change, each request to show or hide the keyboard, and the last copied text.
class InputFieldFixture : public UiFixture {
protected:
    InputFieldFixture() {
        Node* node = Box(canvasNode, "Name", {500, 500}, {400, 100});
        field = node->AddComponent<InputField>();
        field->textComponent = node->CreateChild("Text")->AddComponent<Text>();
        field->placeholder = node->CreateChild("Placeholder")->AddComponent<Text>();
        field->placeholder->SetText("Your name");
        field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        events.textInputWanted.Subscribe([this](bool on) { keyboard.push_back(on); });
        events.textCopied.Subscribe([this](const std::string& t) { clipboard = t; });
        // Gives a tap somewhere to land outside the field, which ends at y 550.
        Box(canvasNode, "Elsewhere", {500, 1500}, {200, 100});
        engine.Tick(kFrame);
    }
    void Type(const std::string& text) {
        events.QueueText(text);
        engine.Tick(kFrame);
    }
    // With extend set, the caret moves while the other end of the selection stays where it was.
    void Key(EditKey key, bool extend = false) {
        events.QueueEditKey(key, extend);
        engine.Tick(kFrame);
    }
    // The label's text carries markup as well as the content: a bar for the caret while focused,
    // and colour tags around a selection.
    std::string Shown() const { return field->textComponent->text(); }

    InputField* field;
    std::vector<std::string> changes;
    std::vector<bool> keyboard;
    std::string clipboard;
};

TEST_F(InputFieldFixture, ATapFocusesAndAsksForTheKeyboardATapElsewhereEndsEditing) {
    EXPECT_TRUE(field->placeholder->GetNode()->ActiveSelf());
    // The text is thrown away and not kept for later: after the focus, typing "Ann" gives exactly
    // "Ann".
    Type("lost");
    EXPECT_EQ(field->text(), "") << "no typing before the focus";
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
    Gesture({500, 500}, {});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(keyboard, std::vector<bool>{true});
    Type("Ann");
    EXPECT_EQ(Shown(), "Ann|");
    Gesture({500, 1500}, {});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
    EXPECT_EQ(Shown(), "Ann");
}

// Enter in a field submits it and ends its focus; the same press is no Enter for the screen.
TEST_F(InputFieldFixture, AnEnterThatSubmitsTheFieldPressesNothingElse) {
    std::vector<NavigationKey> navigated;
    events.navigationPressed.Subscribe([&](NavigationKey key) { navigated.push_back(key); });
    Gesture({500, 500}, {});
    Type("17");
    // One press of Enter arrives as two events, an edit key and a navigation key. Both are queued
    // before the tick so that they meet in the same frame, where the focused field must use up the
    // press even though submitting ends its focus.
    events.QueueEditKey(EditKey::Submit);
    events.QueueNavigation(NavigationKey::Activate, true);
    engine.Tick(kFrame);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(navigated.empty());

    events.QueueEditKey(EditKey::Submit);
    events.QueueNavigation(NavigationKey::Activate, true);
    engine.Tick(kFrame);
    EXPECT_EQ(navigated, std::vector<NavigationKey>{NavigationKey::Activate}) << "with no field focused, Enter presses";
}

TEST_F(InputFieldFixture, EveryTypedCharacterPassesTheValidatorAndTheLimit) {
    // The limit and the caret count characters, not bytes: "ZoëÅsa" is six characters but eight
    // bytes in UTF-8. Counting bytes would cut the text short.
    field->characterLimit = 6;
    // The validator is given one code point at a time and returns the one to insert; 0 refuses it.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == U'!' ? 0 : c; };
    field->ActivateInputField();
    Type("Zoë!\n\tÅsa");  // '!' refused, controls dropped, the limit keeps six
    EXPECT_EQ(field->text(), "ZoëÅsa");
    EXPECT_EQ(field->caretPosition(), 6);
    Type("x");
    EXPECT_EQ(field->text(), "ZoëÅsa");
    EXPECT_EQ(changes.back(), "ZoëÅsa");
}

TEST_F(InputFieldFixture, CaretSelectionAndTheEditingKeys) {
    field->SetText("abcdef");
    field->ActivateInputField();
    EXPECT_EQ(field->SelectedText(), "abcdef") << "focusing selects all";
    // End drops the selection and puts the caret at 6, and Left moves it to 5. The two extended
    // steps take it to 3 while the other end stays at 5, which selects "de". The caret is the
    // moving end, so its bar is shown before the selection.
    Key(EditKey::End);
    Key(EditKey::Left);
    Key(EditKey::Left, true);
    Key(EditKey::Left, true);
    EXPECT_EQ(field->SelectedText(), "de");
    EXPECT_EQ(Shown(), "abc|<color=#3a6fd8ff>de</color>f");
    Key(EditKey::Copy);
    EXPECT_EQ(clipboard, "de");
    Type("XY");  // replaces the selection
    EXPECT_EQ(field->text(), "abcXYf");
    // The caret stands after the inserted "XY", so Backspace removes the Y and leaves "abcXf";
    // Delete at the start then removes the a.
    Key(EditKey::Backspace);
    Key(EditKey::Home);
    Key(EditKey::Delete);
    EXPECT_EQ(field->text(), "bcXf");
    Key(EditKey::SelectAll);
    Key(EditKey::Cut);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(clipboard, "bcXf");
    Type("pasted text");  // a paste arrives as text
    EXPECT_EQ(field->text(), "pasted text");
}

TEST_F(InputFieldFixture, HiddenCharactersShowAsDotsAndNeverReachTheClipboard) {
    field->hideCharacters = true;
    field->ActivateInputField();
    Type("s3cret");
    EXPECT_EQ(Shown(), "••••••|");
    Key(EditKey::SelectAll);
    Key(EditKey::Copy);
    EXPECT_EQ(clipboard, "");
    // Losing interactability must also end the focus. All the text is still selected at this
    // point, so if typing got through, "more" would replace it and the last check would show it.
    field->SetInteractable(false);
    EXPECT_FALSE(field->isFocused());
    Type("more");
    EXPECT_EQ(field->text(), "s3cret");
}

}  // namespace
}  // namespace engine::test
