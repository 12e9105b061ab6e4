#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <string>
#include <vector>

namespace story {

/// An emotion of a character and the animator layer that shows it.
struct AnimatedEmotionData {
    std::string emotionName;
    int stateID = 0;
};

/// One character's presentation, set in its template: the catalogue character whose skins it wears, its
/// emotions by layer, and how fast it cross-fades emotions and fades in and out.
///
/// `CharacterData { characterId: "Ava"; emotionsData: [{emotionName: "happy", stateID: 1}] }`
class CharacterData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characterId READ CharacterId WRITE SetCharacterId NOTIFY changed)
    Q_PROPERTY(QVariantList emotionsData READ Emotions WRITE SetEmotions NOTIFY changed)
    /// Layer weight per second of an emotion cross-fade.
    Q_PROPERTY(double durationTransition MEMBER DurationTransition NOTIFY changed)
    /// Alpha per second of a fade in or out.
    Q_PROPERTY(double visiblityDuration MEMBER VisiblityDuration NOTIFY changed)

public:
    using QObject::QObject;

    QString CharacterId() const { return QString::fromStdString(characterId); }
    void SetCharacterId(const QString& id);
    QVariantList Emotions() const;
    void SetEmotions(const QVariantList& emotions);

    /// The emotion of that exact name; one of no name on layer 0 when the table has none. Throws
    /// std::runtime_error when the table is empty.
    AnimatedEmotionData GetAnimation(const std::string& emotion) const;

    std::string characterId;
    std::vector<AnimatedEmotionData> EmotionsData;
    double DurationTransition = 8;
    double VisiblityDuration = 1;

Q_SIGNALS:
    void changed();
};

} // namespace story
