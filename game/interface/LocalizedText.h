#pragma once
// Keeps the label on its node in the interface language: it shows the translation of its
// English text, again whenever the language changes while it is enabled, and on enabling when
// the language changed while it was not (a text the code put in meanwhile stays otherwise).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LocalizedText : public engine::Component {
public:
    // The English text (a gettext msgid); setting it re-texts the label.
    const std::string& english() const { return _english; }
    void SetEnglish(std::string english);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    std::string _english;
    std::string _appliedLanguage;
    engine::Event<>::Token _token = 0;
};
