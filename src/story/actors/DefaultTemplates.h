#pragma once

#include "platform/script/StageTypes.h"
#include "story/actors/ActorSettings.h"

#include <QByteArray>
#include <QUrl>
#include <string>

namespace story {

/// The template an actor gets when its resource is a skeleton file or a picture rather than a template of its
/// own: a skeleton actor drawn from the file, a generic character on it that wears the skins of its catalogue
/// character, or a generic background showing the picture. Empty when the kind takes no such file.
QByteArray DefaultActorTemplate(const std::string& actorId, const script::ActorConfig& config,
                                const ActorSettings& settings, const QUrl& file);

} // namespace story
