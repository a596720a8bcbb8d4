#pragma once
// A UI text wrapper that other widgets derive from: the first text of its object or
// its children.

#include "framework/components/RectTransformBehaviour.h"

#include <string>

class Text;

class TextBehaviour : public RectTransformBehaviour {
public:
    Ref<::Text> m_text;

    void OnCreated() override;
    // The text; the set-up runs first when it has not.
    [[nodiscard]] ::Text* Text();
    // An empty value keeps the old text.
    void Set(const std::string& value);
    void Enable(bool enable = true);
};
