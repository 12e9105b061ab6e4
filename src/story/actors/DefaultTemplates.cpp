/*
 * Writes QML source for an actor whose configuration points at a bare skeleton or picture file.
 * DefaultActorTemplate chooses the template by implementation, kind and file extension, and the
 * helpers fill file, character id and emotions into fixed text as JSON, which QML's JavaScript
 * reads as literals. An empty result means that there is no default for that combination, or that
 * the skeleton could not be read.
 */
#include "story/actors/DefaultTemplates.h"

#include "base/Log.h"
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonReader.h"
#include "story/actors/ActorStage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>

namespace story {

namespace {

// Turns the skeleton's canvas size into the template's item size: a canvas 6 by 10 becomes 600 by
// 1000.
constexpr double GenericPixelsPerUnit = 100;

/// A text as a QML string literal.
QString Literal(const QString& text) {
    // A JSON document holds an array or object at its top, so the text is wrapped in an array and
    // the two brackets are cut off again. Quotes and backslashes come out escaped, so the text
    // cannot end the literal early.
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

bool IsSkeleton(const QUrl& file) {
    // Only the path is tested, so a query or fragment after the file name does not matter.
    return file.path().endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
}

/// The script's appearance names as a QML object of layer names.
QString EmotionTable(const ActorSettings& settings) {
    QJsonObject table;
    for (const auto& [emotion, layer] : settings.emotions) {
        // A repeated emotion keeps its last layer. No emotions give {}, which is still a valid
        // object for the template.
        table.insert(QString::fromStdString(emotion), QString::fromStdString(layer));
    }
    return QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact));
}

QByteArray SpineTemplate(const QUrl& file, bool character, const ActorSettings& settings) {
    QString text = QStringLiteral("import QtQuick\nimport Matinee\nItem {\n"
                                  "    SpineSkeleton { id: figure; source: %1 }\n"
                                  "    RenderCanvas {}\n")
                       .arg(Literal(file.toString()));
    // With the table {"Joy": "smile"}, Joy shows the layer smile. With an empty table the lookup
    // is undefined and the name itself is used, Happy as happy. Speech loops "talk" on track 1 and
    // clears that track when it ends. The table stands in parentheses so that its braces read as
    // an object and not as a block.
    if (character) {
        // Appearances are emotions: the story's table names their layers; without one they are named as the
        // skeleton's layers are, whatever the case of their first letter.
        text += QStringLiteral(
                    "    readonly property var emotions: (%1)\n"
                    "    SpineController {\n"
                    "        onAppearanceChanged: (appearance) => figure.ShowOnlyLayer(emotions[appearance]"
                    " || appearance.toLowerCase())\n"
                    "        onIsSpeakingChanged: (speaking) => speaking ? figure.SetAnimation(1, \"talk\", true)"
                    " : figure.ClearTrack(1)\n"
                    "    }\n")
                    .arg(EmotionTable(settings));
    } else {
        // A background gets a bare controller, with no handlers for appearance or speech.
        text += QStringLiteral("    SpineController {}\n");
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

/// Each emotion of the story with the index of its layer; without a table, each layer under its own name and
/// with its first letter upper-cased.
QJsonArray GenericEmotions(const skeleton::SkeletonData& data, const ActorSettings& settings, const QUrl& file) {
    QJsonArray emotions;
    for (const auto& [emotion, layerName] : settings.emotions) {
        const auto layer = std::find_if(data.layers.begin(), data.layers.end(),
                                        [&layerName](const auto& found) { return found.name == layerName; });
        if (layer == data.layers.end()) {
            base::log::Warning("{} has no layer \"{}\" for the emotion {}", file.toString().toStdString(), layerName,
                               emotion);
            continue;
        }
        // CharacterData wants a layer's index, not its name, so the position found in the
        // skeleton's list is stored.
        emotions.push_back(QJsonObject{{"emotionName", QString::fromStdString(emotion)},
                                       {"stateID", static_cast<int>(layer - data.layers.begin())}});
    }
    // A table given by the story is final even if none of its layers were found. The list is then
    // empty, and CharacterData::GetAnimation throws on it.
    if (!settings.emotions.empty()) {
        return emotions;
    }
    for (std::size_t layer = 0; layer < data.layers.size(); ++layer) {
        const QString name = QString::fromStdString(data.layers[layer].name);
        QString capitalised = name;
        if (!capitalised.isEmpty()) {
            capitalised[0] = capitalised[0].toUpper();
        }
        // A layer "happy" at index 2 is listed as both happy and Happy with stateID 2. A name that
        // is already capitalised appears twice, which does no harm as the first match is taken.
        for (const QString& emotion : {name, capitalised}) {
            emotions.push_back(QJsonObject{{"emotionName", emotion}, {"stateID", static_cast<int>(layer)}});
        }
    }
    return emotions;
}

QByteArray GenericCharacterTemplate(const std::string& characterId, const ActorSettings& settings, const QUrl& file) {
    std::shared_ptr<const skeleton::SkeletonData> data;
    try {
        // The skeleton is read here because the template needs its canvas size and layer indexes.
        // The file has to be a local one, since toLocalFile gives an empty path for other URLs. A
        // format error is logged and gives no template.
        data = skeleton::SkeletonReader::ReadFile(file.toLocalFile().toStdString());
    } catch (const skeleton::SkeletonFormatError& error) {
        base::log::Error("{}", error.what());
        return {};
    }
    const QJsonArray emotions = GenericEmotions(*data, settings, file);
    // The figure starts fully transparent through its tint. Width and height are filled in first;
    // the three texts then go into a single arg call, which replaces them in one pass, so a
    // percent sign with digits in one of them is not taken for another's placeholder.
    return QStringLiteral(
               "import QtQuick\nimport Matinee\nimport Matinee.Skeleton\nItem {\n"
               "    width: %1\n    height: %2\n"
               "    CharacterData { id: data; characterId: %3; emotionsData: %4 }\n"
               "    GenericController {\n"
               "        currentData: data; skeleton: figure\n"
               "        onIsSpeakingChanged: (speaking) => speaking ? figure.SetAnimation(1, \"talk\", true)"
               " : figure.ClearTrack(1)\n"
               "    }\n"
               "    SkeletonItem { id: figure; anchors.fill: parent; source: %5; tint: Qt.rgba(1, 1, 1, 0) }\n"
               "}\n")
        .arg(data->canvas.width * GenericPixelsPerUnit)
        .arg(data->canvas.height * GenericPixelsPerUnit)
        .arg(Literal(QString::fromStdString(characterId)),
             QString::fromUtf8(QJsonDocument(emotions).toJson(QJsonDocument::Compact)), Literal(file.toString()))
        .toUtf8();
}

QByteArray GenericBackgroundTemplate(const QUrl& file) {
    // The picture starts at opacity 0. Setting only the height of sourceSize makes the image load
    // at that height with its width in proportion, and the crop mode then covers the item without
    // distortion.
    return QStringLiteral("import QtQuick\nimport Matinee\nItem {\n"
                          "    GenericBackgroundController { picture: picture }\n"
                          "    Image {\n"
                          "        id: picture\n        anchors.fill: parent\n        source: %1\n"
                          "        sourceSize.height: 1920\n        fillMode: Image.PreserveAspectCrop\n"
                          "        opacity: 0\n"
                          "    }\n}\n")
        .arg(Literal(file.toString()))
        .toUtf8();
}

} // namespace

QByteArray DefaultActorTemplate(const std::string& actorId, const script::ActorConfig& config,
                                const ActorSettings& settings, const QUrl& file) {
    const bool character = config.kind == script::ActorConfig::Kind::Character;
    // Both Spine kinds need a skeleton file; a picture gives them no template.
    if (config.implementation == ActorStage::SpineCharacterKind ||
        config.implementation == ActorStage::SpineBackgroundKind) {
        return IsSkeleton(file) ? SpineTemplate(file, character, settings) : QByteArray();
    }
    if (character) {
        // Generic characters also need a skeleton, and wear the skins of their own id unless the
        // settings name another character.
        return IsSkeleton(file) ? GenericCharacterTemplate(
                                      settings.characterId.empty() ? actorId : settings.characterId, settings, file)
                                : QByteArray();
    }
    // Generic backgrounds are the reverse case: room.png becomes an Image, while room.json gives
    // nothing.
    return IsSkeleton(file) ? QByteArray() : GenericBackgroundTemplate(file);
}

} // namespace story
