#pragma once

#include <QString>

namespace localization {

/// A language that the terms are written in.
struct Language {
    QString code; ///< as the terms files are named: "en", "es"
    QString name; ///< as the language names itself: "English", "Español"
    bool enabled = true;

    bool operator==(const Language&) const = default;
};

} // namespace localization
