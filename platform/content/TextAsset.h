#pragma once
// TextAsset: a text file loaded from the resources (names lists, data files).

#include "platform/core/Object.h"

#include <string>

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    [[nodiscard]] std::string GetName() const override { return name; }
    // The file's bytes, as read.
    [[nodiscard]] const std::string& bytes() const { return text; }

    std::string name;
    std::string text;
};
