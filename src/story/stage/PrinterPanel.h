#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Group.h"
#include "platform/scene/Label.h"
#include "platform/scene/Widget.h"
#include "story/stage/AnchoredBox.h"

namespace story {

/// The component of a text printer's template: the box a line shows in, with the speaker's name plate.
class PrinterPanel : public scene::Component {
    Q_OBJECT
    /// Shows, hides and blocks the whole printer; interactable while it shows a line.
    Q_PROPERTY(scene::Group* panel MEMBER _panel REQUIRED)
    /// The dialogue box itself, the first child of the printer's object; the answer panel is placed below it.
    Q_PROPERTY(story::AnchoredBox* content MEMBER _content REQUIRED)
    Q_PROPERTY(scene::Label* textLabel MEMBER _textLabel REQUIRED)
    /// Narrators have neither.
    Q_PROPERTY(scene::Label* authorLabel MEMBER _authorLabel)
    Q_PROPERTY(scene::Widget* namePlate MEMBER _namePlate)

public:
    explicit PrinterPanel(QObject* parent = nullptr) : scene::Component(parent) {}

    scene::Group& Panel() const { return *_panel; }
    AnchoredBox& Content() const { return *_content; }
    /// Shown and taking input.
    bool IsInteractable() const { return _panel->IsActive() && _panel->IsInteractable(); }

    void SetVisible(bool visible);
    void SetLine(const QString& author, const QString& text);
    /// Shows the first `characters` characters of the line.
    void SetRevealed(std::size_t characters);

private:
    scene::Group* _panel = nullptr;
    AnchoredBox* _content = nullptr;
    scene::Label* _textLabel = nullptr;
    scene::Label* _authorLabel = nullptr;
    scene::Widget* _namePlate = nullptr;
    QList<uint> _text; // code points, so that a reveal never splits a character
};

} // namespace story
