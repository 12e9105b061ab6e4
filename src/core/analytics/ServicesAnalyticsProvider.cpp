/*
 * Records events with the backend once data collection has started. Init sets the flag that
 * SendEvent and Dispose check, so without a successful Init events are dropped with a warning.
 */
#include "core/analytics/ServicesAnalyticsProvider.h"

#include "base/Log.h"

#include <QString>

namespace core {

void ServicesAnalyticsProvider::Init() {
    if (!_services->IsInitialized()) {
        base::log::Error("[ServicesAnalyticsProvider::Init] the backend services are not initialised");
        // The flag stays false, so Init may be called again once the services are up.
        return;
    }
    _analytics->StartDataCollection();
    _isInitialized = true;
}

void ServicesAnalyticsProvider::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!_isInitialized) {
        base::log::Warning("[ServicesAnalyticsProvider::SendEvent] the backend services are not initialised");
        return;
    }
    // The caller's parameters are const; the copy keeps their order and changes only the keys, so
    // "source" is sent as "Source".
    AnalyticsParameters sent;
    sent.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        sent.emplace_back(CapitalizeFirstLetter(key), value);
    }
    _analytics->RecordEvent(name, sent);
}

void ServicesAnalyticsProvider::Dispose() {
    if (_isInitialized) {
        _analytics->StopDataCollection();
    }
}

std::string ServicesAnalyticsProvider::CapitalizeFirstLetter(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    // The first character may be more than one byte, so it is upper-cased as a character, not as a byte.
    QString key = QString::fromStdString(text);
    // QString counts UTF-16 units, so a character outside the basic plane takes two, which must
    // stay together.
    const qsizetype first = key.at(0).isHighSurrogate() && key.size() > 1 ? 2 : 1;
    return (key.left(first).toUpper() + key.mid(first)).toStdString();
}

} // namespace core
