/*
 * Turns the item tree of a window into a snapshot that a test can query: which known views are up,
 * which texts show, and which controls a tap would reach. Screen::Read starts a Reader at the
 * window's content item, and the Reader walks the tree back to front, filling the snapshot's lists
 * and folding what it finds into one hash. A control becomes a target only if the hit test, run
 * over the same tree, lands on it or inside it. Read then picks the screen's kind and turns the
 * targets front first. Items are held by guarded pointers, so a snapshot may outlive them.
 */
#include "Screen.h"

#include "core/loading/LoadingView.h"
#include "core/windows/AlertWindowView.h"
#include "core/windows/InGameNotificationView.h"
#include "core/windows/PurchaseConfirmationWindowView.h"
#include "menus/choose_story/ChooseStoryView.h"
#include "menus/customization/ConfirmationWindowView.h"
#include "menus/customization/SkinUIPanel.h"
#include "menus/customization/SkinUIView.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/settings/SettingsView.h"
#include "monetization/ads/SandboxAdView.h"
#include "monetization/purchasing/PurchaseSheetView.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "monetization/tickets/DailyRewardsPanelView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "story/StoryView.h"
#include "story/episode_end/EpisodeEndWindowView.h"
#include "story/input/VariableInputPanel.h"

#include <QQuickWindow>
#include <algorithm>
#include <functional>
#include <optional>

namespace e2e {
namespace {

/// The views that tell what a screen or window is.
struct KnownView {
    const QMetaObject* type;
    const char* kind;
};
// Maps view classes to the kind names that tests ask for. Matching is by inheritance, so a
// subclass of a listed view counts too, and two classes may share a name, as the two dressing-room
// rows do. Screen::Read treats "story-choice", "main-menu" and "story" as screens and every other
// name here as a window, so a new full screen must also be added to its list.
const KnownView knownViews[] = {
    {&core::LoadingView::staticMetaObject, "loading"},
    {&menus::ChooseStoryView::staticMetaObject, "story-choice"},
    {&menus::MainMenuView::staticMetaObject, "main-menu"},
    {&menus::SettingsView::staticMetaObject, "settings"},
    {&menus::SkinUIView::staticMetaObject, "dressing-room"},
    {&menus::SkinUIPanel::staticMetaObject, "dressing-room"},
    {&menus::ConfirmationWindowView::staticMetaObject, "dressing-room-confirmation"},
    {&story::StoryView::staticMetaObject, "story"},
    {&story::EpisodeEndWindowView::staticMetaObject, "episode-end"},
    {&story::VariableInputPanel::staticMetaObject, "name-input"},
    {&monetization::ShopView::staticMetaObject, "shop"},
    {&monetization::BuyTicketsView::staticMetaObject, "buy-tickets"},
    {&monetization::DailyRewardsPanelView::staticMetaObject, "daily-rewards"},
    {&monetization::PurchaseSheetView::staticMetaObject, "store-sheet"},
    {&monetization::SandboxAdView::staticMetaObject, "ad"},
    {&core::AlertWindowView::staticMetaObject, "alert"},
    {&core::PurchaseConfirmationWindowView::staticMetaObject, "purchase-confirmation"},
    {&core::InGameNotificationView::staticMetaObject, "notification"},
};

// The checks go by class name along the inheritance chain, and the first match decides. An item
// that matches none of them is no target itself, though its children are still visited.
std::optional<TargetKind> KindOf(const QQuickItem& item) {
    // Qt Quick's controls are private classes; their class names are what is public of them.
    if (item.inherits("QQuickAbstractButton")) {
        return TargetKind::Button;
    }
    if (item.inherits("QQuickComboBox")) {
        return TargetKind::Dropdown;
    }
    if (item.inherits("QQuickSlider")) {
        return TargetKind::Slider;
    }
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        return TargetKind::TextInput;
    }
    if (item.inherits("QQuickMouseArea")) {
        return TargetKind::Area;
    }
    if (item.inherits("QQuickFlickable")) {
        return TargetKind::Scroll;
    }
    return std::nullopt;
}

/// Children in the order they are drawn: by z, then as declared.
QList<QQuickItem*> PaintOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // The sort must be stable so that items of equal z keep their declared order. Visit walks this
    // list forwards and Hit walks it backwards, so both agree on what lies in front.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

bool TakesPresses(const QQuickItem& item) {
    // A text takes a press only over a link, which the game's plain texts never have: it passes the press on.
    if (item.inherits("QQuickText")) {
        return false;
    }
    return (item.acceptedMouseButtons() & Qt::LeftButton) || item.acceptTouchEvents();
}

// Finds the item that a press at a scene point lands on, by trying the front-most child first and
// going depth first. A hidden, disabled or fully transparent item rules out its whole subtree.
QQuickItem* Hit(QQuickItem* item, QPointF point) {
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0) {
        return nullptr;
    }
    const QPointF local = item->mapFromScene(point);
    // Only a clipping item cuts off its children. Without clip, a child may stick out of its
    // parent and still be hit there, so the search goes on even when the point is outside the
    // parent.
    if (item->clip() && !item->contains(local)) {
        return nullptr;
    }
    const QList<QQuickItem*> children = PaintOrder(*item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = Hit(*child, point)) {
            return hit;
        }
    }
    // The item itself comes last, after its children. Null tells the caller's loop to go on to the
    // sibling behind, which is how a press falls through items that take none.
    return TakesPresses(*item) && item->contains(local) ? item : nullptr;
}

// An item counts as within itself. A null item gives false, which NoteTarget relies on when the
// hit test finds nothing.
bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

/// The game's button that the control belongs to, if it is one of a button's.
const scene::Button* ButtonOf(const QQuickItem& item) {
    for (const QQuickItem* up = &item; up != nullptr; up = up->parentItem()) {
        if (const auto* button = qobject_cast<const scene::Button*>(up)) {
            return button;
        }
        // Another control on the way up ends the search, so an area in a list that itself lies in
        // a button is not taken for the button's own. The starting item is exempt because it is
        // normally a control itself.
        if (up != &item && KindOf(*up)) {
            break;
        }
    }
    return nullptr;
}

QString NameOf(const QQuickItem& item) {
    const scene::Button* button = ButtonOf(item);
    if (button == nullptr) {
        return item.objectName();
    }
    // The term is preferred, and the object name stands in for a button without one.
    return button->Term().isEmpty() ? button->objectName() : button->Term();
}

// Hidden subtrees are skipped, but opacity is not looked at here, unlike in Visit. Texts come in
// declared order, not in drawing order.
void CollectTexts(const QQuickItem& item, QStringList& texts) {
    if (!item.isVisible()) {
        return;
    }
    if (item.inherits("QQuickText")) {
        texts << item.property("text").toString();
    }
    for (const QQuickItem* child : item.childItems()) {
        CollectTexts(*child, texts);
    }
}

QString TextOf(const QQuickItem& item) {
    const scene::Button* button = ButtonOf(item);
    const QQuickItem& shown = button != nullptr ? *button : item;
    QStringList texts;
    CollectTexts(shown, texts);
    // A card's face may be drawn beside its button rather than inside it.
    if (texts.isEmpty() && shown.parentItem() != nullptr) {
        CollectTexts(*shown.parentItem(), texts);
    }
    return texts.join(QLatin1Char(' '));
}

// Folds a value into the hash so that order matters: the same texts or targets met in another
// order give a different result.
void Mix(std::size_t& hash, std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

class Reader {
public:
    // The lists and the hash are the caller's and are filled through references, so they must
    // outlive the Reader. The bounds start at 0,0 because scene positions are compared with them.
    Reader(QQuickWindow& window, std::vector<QString>& views, std::vector<QPointer<QQuickItem>>& viewObjects,
           std::vector<Target>& targets, std::vector<QString>& texts, std::vector<QString>& captions, std::size_t& hash)
        : _window(window), _bounds(QPointF(0, 0), window.size()), _views(views), _viewObjects(viewObjects),
          _targets(targets), _texts(texts), _captions(captions), _hash(hash) {}

    void Visit(QQuickItem* item, qreal opacity) {
        // Opacity multiplies down the tree: an item at 0.2 inside a parent at 0.2 comes to 0.04,
        // below the limit of 0.05, so it and everything under it are left out.
        opacity *= item->opacity();
        if (!item->isVisible() || opacity < 0.05) {
            return;
        }
        NoteViews(*item);
        // Typed text joins the texts and the hash, so typing changes the fingerprint, but only
        // labels go into the captions.
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
            _texts.push_back(item->property("text").toString());
            Mix(_hash, qHash(_texts.back()));
            if (item->inherits("QQuickText")) {
                _captions.push_back(_texts.back());
            }
        }
        // A disabled control is no target, yet its text is still noted above and its children are
        // still visited.
        if (const auto kind = KindOf(*item); kind && item->isEnabled()) {
            NoteTarget(*item, *kind);
        }
        for (QQuickItem* child : PaintOrder(*item)) {
            Visit(child, opacity);
        }
    }

private:
    void NoteViews(QQuickItem& item) {
        // Components are plain QObject children of the item they sit on, so children() is searched
        // here rather than childItems().
        for (QObject* child : item.children()) {
            const auto* component = qobject_cast<scene::Component*>(child);
            if (component == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            for (const KnownView& known : knownViews) {
                // There is no break, so a component that inherits from several listed classes adds
                // an entry for each. Both lists must grow together, because ViewObject uses one
                // index for the two.
                if (component->metaObject()->inherits(known.type)) {
                    _views.push_back(QString::fromLatin1(known.kind));
                    _viewObjects.emplace_back(&item);
                    Mix(_hash, qHash(_views.back()));
                }
            }
        }
    }

    void NoteTarget(QQuickItem& item, TargetKind kind) {
        const QRectF area = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        const QPointF centre = area.center();
        // A tap goes to the centre, so a control whose centre is outside the window is left out
        // even if part of it shows.
        if (area.isEmpty() || !_bounds.contains(centre)) {
            return;
        }
        // The hit test starts from the whole window, so a button covered by an open window is
        // dropped: the press lands on the cover, which is not inside the button. Landing on a
        // child of the control counts as reaching it.
        QQuickItem* reached = Hit(_window.contentItem(), centre);
        if (!IsWithin(reached, &item)) {
            return;
        }
        _targets.push_back(Target{&item, kind, centre, area.size(), NameOf(item),
                                  kind == TargetKind::Button ? TextOf(item) : QString()});
        Mix(_hash, std::size_t(kind));
        // The centre is cut to whole pixels, so a smaller shift may leave the hash alone. The
        // factor keeps the axes apart: 1,0 gives 7919 and 0,1 gives 1. The bounds check above
        // keeps both numbers from being negative.
        Mix(_hash, std::size_t(centre.x()) * 7919 + std::size_t(centre.y()));
    }

    QQuickWindow& _window;
    QRectF _bounds;
    std::vector<QString>& _views;
    std::vector<QPointer<QQuickItem>>& _viewObjects;
    std::vector<Target>& _targets;
    std::vector<QString>& _texts;
    std::vector<QString>& _captions;
    std::size_t& _hash;
};

} // namespace

bool Target::Within(const QString& objectName) const {
    // The target's own item is tested first, then its ancestors. If the item has been destroyed
    // since the snapshot, its pointer is null and the answer is false.
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up->objectName() == objectName) {
            return true;
        }
    }
    return false;
}

Screen Screen::Read(QQuickWindow& window) {
    Screen screen;
    Reader(window, screen._views, screen._viewObjects, screen._targets, screen._texts, screen._captions,
           screen._fingerprint)
        .Visit(window.contentItem(), 1.0);
    // A window shown inside a screen may draw below the screen's own bar, so any window beats the screens.
    static const QStringList screens = {QStringLiteral("story-choice"), QStringLiteral("main-menu"),
                                        QStringLiteral("story")};
    // Searching from the back finds the front-most window. With "shop" noted before "main-menu",
    // the kind is "shop"; with only screens up, the last one noted is used, and with no view at
    // all the default kind stays.
    const auto front = std::find_if(screen._views.rbegin(), screen._views.rend(),
                                    [](const QString& view) { return !screens.contains(view); });
    if (front != screen._views.rend()) {
        screen._kind = *front;
    } else if (!screen._views.empty()) {
        screen._kind = screen._views.back();
    }
    // Front first: what is drawn last takes a tap first.
    std::reverse(screen._targets.begin(), screen._targets.end());
    return screen;
}

QString Screen::Describe() const {
    // Indexed by the value of TargetKind, so the names must stay in the order of that enum.
    static const char* const kindNames[] = {"button", "area", "input", "slider", "dropdown", "scroll"};
    QStringList targets;
    for (const Target& target : _targets) {
        targets << QStringLiteral("%1 %2 \"%3\" at %4,%5")
                       .arg(QLatin1String(kindNames[int(target.kind)]), target.name, target.text)
                       .arg(int(target.centre.x()))
                       .arg(int(target.centre.y()));
    }
    QStringList texts;
    for (const QString& text : _texts) {
        // Line breaks within a text become spaces, so that a label of several lines stays on one
        // line.
        texts << QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('"');
    }
    // The three parts go in through a single arg call, so a "%2" inside a shown text is not taken
    // for a place to fill.
    return QStringLiteral("views %1; texts %2; targets %3")
        .arg(QStringList(_views.begin(), _views.end()).join(QLatin1Char('>')), texts.join(QLatin1Char(' ')),
             targets.join(QStringLiteral("; ")));
}

QString Screen::DescribeHidden() const {
    QStringList lists;
    for (const Target& target : _targets) {
        // The item may have gone since the snapshot was taken. The scroll values below are read
        // from the live item, while the centre is the one recorded then.
        if (target.kind != TargetKind::Scroll || target.item == nullptr) {
            continue;
        }
        const QQuickItem& list = *target.item;
        lists << QStringLiteral("list at %1,%2 scrolled %3 of %4%5")
                     .arg(int(target.centre.x()))
                     .arg(int(target.centre.y()))
                     .arg(list.property("contentY").toDouble())
                     .arg(list.property("contentHeight").toDouble() - list.height())
                     .arg(list.property("moving").toBool() ? QStringLiteral(", moving") : QString());
    }
    return lists.join(QStringLiteral("; "));
}

bool Target::Within(const QQuickItem* ancestor) const {
    return ancestor != nullptr && IsWithin(item, ancestor);
}

QQuickItem* Screen::ViewObject(const QString& kind) const {
    // Counts down from the last view so that the front-most of a kind wins; the test before the
    // decrement ends the loop at index 0 without wrapping. The result can be null for a noted view
    // whose object has since been destroyed.
    for (std::size_t view = _views.size(); view-- > 0;) {
        if (_views[view] == kind) {
            return _viewObjects[view];
        }
    }
    return nullptr;
}

bool Screen::Shows(const QString& kind) const {
    return std::find(_views.begin(), _views.end(), kind) != _views.end();
}

std::vector<Target> Screen::Of(TargetKind kind) const {
    std::vector<Target> found;
    std::copy_if(_targets.begin(), _targets.end(), std::back_inserter(found),
                 [kind](const Target& target) { return target.kind == kind; });
    return found;
}

// Targets are stored front first, so of several buttons with one name the front-most is returned.
// The pointer leads into this Screen's own list and must not be kept longer than the Screen.
const Target* Screen::Button(const QString& name) const {
    const auto found = std::find_if(_targets.begin(), _targets.end(), [&name](const Target& target) {
        return target.kind == TargetKind::Button && target.name == name;
    });
    return found == _targets.end() ? nullptr : &*found;
}

QQuickItem* Screen::ItemAt(QQuickWindow& window, QPointF point) {
    // Runs on the tree as it is now, not on a snapshot, with the same rules that decided which
    // targets are reachable.
    return Hit(window.contentItem(), point);
}

} // namespace e2e
