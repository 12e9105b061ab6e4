#pragma once

#include <string>

namespace script {

/// A position on stage in percent of the stage width and height, or a camera offset in stage units.
struct Vector2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

/// How long a change on stage takes, and its curve; zero seconds changes at once.
struct Transition {
    double seconds = 0;
    Easing easing = Easing::Linear;
};

enum class LookDirection { Center, Left, Right };

/// How an actor is made: the kind of actor the stage builds for it and what that kind needs.
struct ActorConfig {
    enum class Kind { Character, Background };
    Kind kind = Kind::Character;
    /// Names the actor class the stage builds ("Generic" unless the story's content says otherwise).
    std::string implementation = "Generic";
    /// The name printers show for a character's lines; the actor id when empty.
    std::string displayName;
    /// Shown instead when the display name's variables fill it with nothing; the actor id when empty too.
    std::string fallbackName;
    /// The resource the actor's look comes from; the actor id when empty.
    std::string resource;
    double pixelsPerUnit = 100;
    LookDirection bakedLookDirection = LookDirection::Left;
};

} // namespace script
