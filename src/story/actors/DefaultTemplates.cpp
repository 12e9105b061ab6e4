#include "story/actors/DefaultTemplates.h"

#include "base/Log.h"
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonReader.h"
#include "story/actors/ActorStage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace story {

namespace {

constexpr double GenericPixelsPerUnit = 100;

/// A text as a QML string literal.
QString Literal(const QString& text) {
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

bool IsSkeleton(const QUrl& file) {
    return file.path().endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
}

QByteArray SpineTemplate(const QUrl& file, bool character) {
    QString text = QStringLiteral("import QtQuick\nimport Matinee\nItem {\n"
                                  "    SpineSkeleton { id: figure; source: %1 }\n"
                                  "    RenderCanvas {}\n")
                       .arg(Literal(file.toString()));
    if (character) {
        // Appearances are emotions, named as the skeleton's layers are, whatever the case of their first letter.
        text += QStringLiteral(
            "    SpineController {\n"
            "        onAppearanceChanged: (appearance) => figure.ShowOnlyLayer(appearance.toLowerCase())\n"
            "        onIsSpeakingChanged: (speaking) => speaking ? figure.SetAnimation(1, \"talk\", true)"
            " : figure.ClearTrack(1)\n"
            "    }\n");
    } else {
        text += QStringLiteral("    SpineController {}\n");
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

QByteArray GenericCharacterTemplate(const std::string& actorId, const QUrl& file) {
    std::shared_ptr<const skeleton::SkeletonData> data;
    try {
        data = skeleton::SkeletonReader::ReadFile(file.toLocalFile().toStdString());
    } catch (const skeleton::SkeletonFormatError& error) {
        base::log::Error("{}", error.what());
        return {};
    }
    QJsonArray emotions;
    for (std::size_t layer = 0; layer < data->layers.size(); ++layer) {
        const QString name = QString::fromStdString(data->layers[layer].name);
        QString capitalised = name;
        if (!capitalised.isEmpty()) {
            capitalised[0] = capitalised[0].toUpper();
        }
        for (const QString& emotion : {name, capitalised}) {
            emotions.push_back(QJsonObject{{"emotionName", emotion}, {"stateID", static_cast<int>(layer)}});
        }
    }
    return QStringLiteral(
               "import QtQuick\nimport Matinee\nimport Matinee.Skeleton\nItem {\n"
               "    width: %1\n    height: %2\n"
               "    CharacterData { id: data; characterId: %3; emotionsData: %4 }\n"
               "    GenericController { currentData: data; skeleton: figure }\n"
               "    SkeletonItem { id: figure; anchors.fill: parent; source: %5; tint: Qt.rgba(1, 1, 1, 0) }\n"
               "}\n")
        .arg(data->canvas.width * GenericPixelsPerUnit)
        .arg(data->canvas.height * GenericPixelsPerUnit)
        .arg(Literal(QString::fromStdString(actorId)),
             QString::fromUtf8(QJsonDocument(emotions).toJson(QJsonDocument::Compact)), Literal(file.toString()))
        .toUtf8();
}

QByteArray GenericBackgroundTemplate(const QUrl& file) {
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

QByteArray DefaultActorTemplate(const std::string& actorId, const script::ActorConfig& config, const QUrl& file) {
    const bool character = config.kind == script::ActorConfig::Kind::Character;
    if (config.implementation == ActorStage::SpineCharacterKind ||
        config.implementation == ActorStage::SpineBackgroundKind) {
        return IsSkeleton(file) ? SpineTemplate(file, character) : QByteArray();
    }
    if (character) {
        return IsSkeleton(file) ? GenericCharacterTemplate(actorId, file) : QByteArray();
    }
    return IsSkeleton(file) ? QByteArray() : GenericBackgroundTemplate(file);
}

} // namespace story
