#pragma once

#include <string_view>

namespace story {

/// The actor ids of the heroines, whom the stage puts on the left, and of Melanie, who has a place of her own.
struct MainCharactersId {
    static constexpr std::string_view SchoolKQ = "KQ";
    static constexpr std::string_view MoviesKQ = "MoviesKQ";
    static constexpr std::string_view DrakeKQ = "DrakeKQ";
    static constexpr std::string_view MusicKQ = "MusicKQ";
    static constexpr std::string_view Melanie = "Melanie";

    /// Exact comparison: "kq", "Melanie" and "KQ.Happy" are no heroine ids.
    static bool IsMainCharacter(std::string_view id) {
        return id == SchoolKQ || id == MoviesKQ || id == DrakeKQ || id == MusicKQ;
    }
};

} // namespace story
