#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "model/proto/story/story.pm.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <QQmlComponent>
#include <string>
#include <vector>

namespace menus {

/// The row of pills under the story's name: its genres, then how long it takes, then the age it is for.
class TagsPanelView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* genreTagTemplate MEMBER _genreTagTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* timeTagTemplate MEMBER _timeTagTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* ageTagTemplate MEMBER _ageTagTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* tagsPanel MEMBER _tagsPanel REQUIRED)

public:
    using Component::Component;

    /// Replaces the pills with the story's; once they are laid out (a frame later, unless the token was cancelled
    /// meanwhile) each is fitted to its text.
    base::Task<> Init(std::vector<std::string> genres, protomodel::story::StoryConfig story,
                      base::CancellationToken token);

    /// The pills in the order they were made.
    const std::vector<QPointer<QQuickItem>>& Tags() const { return _tagsList; }

private:
    QQuickItem* Create(QQmlComponent& tagTemplate);

    QQmlComponent* _genreTagTemplate = nullptr;
    QQmlComponent* _timeTagTemplate = nullptr;
    QQmlComponent* _ageTagTemplate = nullptr;
    QPointer<QQuickItem> _tagsPanel;
    std::vector<QPointer<QQuickItem>> _tagsList;
};

} // namespace menus
