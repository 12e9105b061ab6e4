/*
 * Turns a click on one of three buttons supplied by the template into a story id and hands it to
 * the one callback given to Init. The callback is read at the moment of the click, so Init may run
 * before or after OnStarted, and a later Init replaces the earlier callback.
 */
#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace menus {

/// The first-session story choice: one button per story, each bound to its story's id.
class ChooseStoryView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Button* story1Button MEMBER _story1Button REQUIRED)
    Q_PROPERTY(scene::Button* story2Button MEMBER _story2Button REQUIRED)
    Q_PROPERTY(scene::Button* story3Button MEMBER _story3Button REQUIRED)

public:
    static constexpr const char* Story1Id = "StorySchool";
    static constexpr const char* Story2Id = "StoryMovie";
    static constexpr const char* Story3Id = "StoryMusic";

    using Component::Component;
    ~ChooseStoryView() override;

    void Init(std::function<void(const std::string& storyId)> onStoryChoose) {
        _onStoryChoose = std::move(onStoryChoose);
    }
    void OnStory1Clicked() { Choose(Story1Id); }
    void OnStory2Clicked() { Choose(Story2Id); }
    void OnStory3Clicked() { Choose(Story3Id); }

protected:
    void OnStarted() override;

private:
    void Choose(const std::string& storyId);

    // Set by the template through the REQUIRED properties; null until then, which the destructor
    // allows for.
    scene::Button* _story1Button = nullptr;
    scene::Button* _story2Button = nullptr;
    scene::Button* _story3Button = nullptr;
    std::function<void(const std::string&)> _onStoryChoose;
};

} // namespace menus
