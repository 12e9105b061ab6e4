/*
 * Converts the emotion table between QML's list of maps and the typed vector that GetAnimation
 * searches. The setters here replace the whole value and emit the shared changed signal, even when
 * the value is the same.
 */
#include "story/actors/CharacterData.h"

#include <QVariantMap>
#include <stdexcept>

namespace story {

void CharacterData::SetCharacterId(const QString& id) {
    characterId = id.toStdString();
    Q_EMIT changed();
}

QVariantList CharacterData::Emotions() const {
    QVariantList emotions;
    for (const AnimatedEmotionData& emotion : EmotionsData) {
        emotions.push_back(QVariantMap{{QStringLiteral("emotionName"), QString::fromStdString(emotion.emotionName)},
                                       {QStringLiteral("stateID"), emotion.stateID}});
    }
    return emotions;
}

void CharacterData::SetEmotions(const QVariantList& emotions) {
    EmotionsData.clear();
    for (const QVariant& entry : emotions) {
        const QVariantMap emotion = entry.toMap();
        // A missing key reads as an empty name or layer 0, and the entry is still added.
        EmotionsData.push_back({emotion.value(QStringLiteral("emotionName")).toString().toStdString(),
                                emotion.value(QStringLiteral("stateID")).toInt()});
    }
    Q_EMIT changed();
}

AnimatedEmotionData CharacterData::GetAnimation(const std::string& emotion) const {
    if (EmotionsData.empty()) {
        throw std::runtime_error("Animated Emotions Data is empty.");
    }
    // The first match wins, so a repeated name is harmless. An unknown emotion yields layer 0,
    // told from a real entry only by its empty name.
    for (const AnimatedEmotionData& entry : EmotionsData) {
        if (entry.emotionName == emotion) {
            return entry;
        }
    }
    return {};
}

} // namespace story
