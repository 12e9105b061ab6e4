#pragma once

#include <optional>
#include <string>

namespace script {

/// A window that asks the player to type a variable's value ("@input G_PlayerName"). A managed window of the
/// stage implements it; when the player submits, it sets the variable and, when asked to, plays on
/// (Player::PlayFrom with the index after the input line).
class IInputWindow {
public:
    virtual ~IInputWindow() = default;
    virtual void Show(std::string variableName, std::optional<std::string> summary,
                      std::optional<std::string> predefinedValue, bool playOnSubmit) = 0;
};

} // namespace script
