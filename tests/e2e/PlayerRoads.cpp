// The roads: every way a player gets or spends something, taken through the screens and checked in the profile
// that the game saved.
#include "Player.h"
#include "RoadsDriver.h"
#include "app/Launch.h"
#include "base/DurableFile.h"
#include "base/Log.h"
#include "base/MainLoop.h"
#include "base/Ticks.h"
#include "model/proto/player/profile.pm.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Window.h"
#include "rules/profile/LocalProfileStorage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

namespace e2e {

/// What the saved profile holds of what the roads give and take.
struct Player::Holdings {
    // The zero defaults stand for a player who has nothing saved yet, which is what Saved() hands
    // back when there is no profile file.
    std::int64_t popcorn = 0;
    std::int64_t tickets = 0;
    // Falls when a ticket completes: with 9 stubs, one more leaves 0 here and adds 1 to the
    // tickets. CheckGrant() undoes that turn before it compares.
    std::int32_t ticketStubs = 0;
    // The looks of every character in one set, so an id that two characters share counts once.
    std::set<std::string> skins;
    std::int64_t ticketReady = 0; ///< when the free ticket is due, in ticks
    std::set<std::string> episodes;
    // Story id to the name of the script that the story stands at. CheckGrant() doesn't compare
    // it; the roads that depend on it read it themselves.
    std::map<std::string, std::string> progress;
    std::set<std::string> rewardedEpisodes; ///< whose end-of-episode reward is taken
};

/// What one road gives (negative: takes), and nothing else may change.
struct Player::Grant {
    std::int64_t popcorn = 0;
    std::int64_t tickets = 0;
    std::int32_t ticketStubs = 0;
    std::size_t skins = 0; ///< looks that the road adds
    // Counted as a positive number of hours although the due time goes down: 1 here means that the
    // due time must fall by one hour.
    std::int64_t ticketSoonerHours = 0;
    // The exact ids that the road opens, not a count: CheckGrant() wants the newly opened set to
    // equal this one.
    std::set<std::string> episodes;
    bool ticketReadyMoves = false; ///< the free ticket was granted, so its next one counts from now
};

namespace {

// Turns waits into seconds of the game's own clock: 5 * framesPerSecond is 100 frames, however
// long they take to run.
constexpr int framesPerSecond = 20;
// The profile keys its currencies by these numbers, while the catalogue's item texts call the same
// two "soft" and "hard".
constexpr std::int32_t popcornId = 1;
constexpr std::int32_t ticketId = 2;
constexpr std::int32_t ticketStubsPerTicket = 10;
// Serves both as the story option that the player follows and as the key of the saved progress.
const char* const roadStory = "StorySchool";

/// The catalogue as the content folder holds it, for what each road gives.
class RoadCatalogue {
public:
    // Never fails by itself: with the file missing `_json` stays null, and with exceptions turned
    // off a text that doesn't parse gives a discarded value. Neither is an object, so Field() then
    // answers with empty strings.
    explicit RoadCatalogue(const QString& contentFolder) {
        QFile file(contentFolder + QStringLiteral("/MetaConfig.json"));
        if (file.open(QIODevice::ReadOnly)) {
            _json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
        }
    }

    /// The popcorn and tickets that an item text such as "soft#250, hard#5" gives.
    static std::pair<std::int64_t, std::int64_t> Currencies(const std::string& items) {
        // Popcorn first, tickets second. "soft#250, hard#5" gives {250, 5}, and an empty text
        // gives {0, 0} because the loop never runs.
        std::pair<std::int64_t, std::int64_t> amounts;
        std::stringstream list(items);
        // Split at commas only, so the second item of the example is " hard#5" with its space; the
        // id is trimmed for that reason.
        for (std::string item; std::getline(list, item, ',');) {
            const auto hash = item.find('#');
            const auto id = QString::fromStdString(item.substr(0, hash)).trimmed();
            // An id without '#' counts as one, so "hard" alone is one ticket. What follows '#'
            // must start with a number, or std::stoll throws. Ids other than the two currencies
            // add nothing.
            const std::int64_t amount = hash == std::string::npos ? 1 : std::stoll(item.substr(hash + 1));
            (id == QLatin1String("soft") ? amounts.first : amounts.second) +=
                id == QLatin1String("soft") || id == QLatin1String("hard") ? amount : 0;
        }
        return amounts;
    }

    // Finds the first entry of the named list whose `idField` equals `id` and gives one of its
    // fields as text. An unknown list or id gives an empty string.
    std::string Field(const char* list, const char* idField, const std::string& id, const char* field) const {
        if (!_json.is_object() || !_json.contains(list)) {
            return {};
        }
        for (const auto& entry : _json[list]) {
            if (entry.value(idField, std::string()) == id) {
                // A field that isn't a string comes back as its JSON text: the number 120 as
                // "120", and a field that the entry lacks as "null". A caller that turns the
                // result into a number needs the field to be there.
                const auto& value = entry.value(field, nlohmann::json());
                return value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
        return {};
    }

    std::string ShopItem(const std::string& id, const char* field) const { return Field("shopItems", "Id", id, field); }
    std::string Price(const std::string& productId) const { return Field("products", "Id", productId, "Price"); }
    // The doubled reward is a field of its own, read as the whole amount and not as something to
    // add to the plain one.
    std::string EpisodeReward(const std::string& episode, bool doubled) const {
        return Field("episodes", "EpisodeId", episode, doubled ? "DoubleReward" : "Reward");
    }

private:
    nlohmann::json _json;
};

/// The price that an answer shows on its card, if it is one that costs popcorn.
std::optional<std::int64_t> CostOf(const Target& answer) {
    // Other buttons on the screen may end in a number too, so only those inside the answers list
    // are looked at.
    if (!answer.Within(QStringLiteral("answers"))) {
        return std::nullopt;
    }
    // Climbs from the tapped item through its parents and looks for a "cost" below each. It stops
    // short of the list itself, below which the search would find the cost of whichever answer
    // comes first.
    for (const QQuickItem* up = answer.item; up != nullptr && up->objectName() != QLatin1String("answers");
         up = up->parentItem()) {
        // The price on this answer's own card: it shows among the button's texts.
        const auto* cost = up->findChild<QQuickItem*>(QStringLiteral("cost"));
        const QString text = cost != nullptr ? cost->property("text").toString() : QString();
        // The answer's own text must end with the price found: "Stay 25" with a cost of "25" gives
        // 25. A cost that belongs to something else fails this test and the climb goes on.
        if (!text.isEmpty() && answer.text.endsWith(QLatin1Char(' ') + text)) {
            return text.toLongLong();
        }
    }
    return std::nullopt;
}

// Only a gain needs its sign added, as std::to_string writes the minus itself: "+5", "0", "-5".
std::string Signed(std::int64_t value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

} // namespace

// Puts the road and the session before the reason, so that a fault from a run of several sessions
// tells where it arose.
std::string Player::RoadFault(const std::string& road, const std::string& why) const {
    return "road '" + road + "' in the " + _options.roadsSession.toStdString() + " session: " + why;
}

// Reads the profile back from the disk and not from the running game, so what the roads check is
// what a restart would find. Null means that the file is there but can't be decoded, and the fault
// is then already noted.
std::optional<Player::Holdings> Player::Saved() {
    // A write still under way would leave the old file, or part of the new one, to be read here.
    AwaitBackgroundWork();
    std::ifstream in(_launch.DataFolder() / "LocalProfile.bytes", std::ios::binary);
    // No file is the normal state before the first save, so it counts as empty holdings and not as
    // a fault.
    if (!in) {
        return Holdings{};
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    try {
        const auto profile = protomodel::player::Profile::Decode(bytes.str());
        Holdings holdings;
        // Currencies under other ids are passed over, and one that the profile lacks keeps its
        // zero.
        for (const auto& [currency, amount] : profile.currencies) {
            if (currency == popcornId) {
                holdings.popcorn = amount;
            } else if (currency == ticketId) {
                holdings.tickets = amount;
            }
        }
        holdings.ticketStubs = profile.partTicketsAmount;
        if (profile.inventory) {
            for (const auto& [character, collection] : profile.inventory->availableSkins) {
                holdings.skins.insert(collection.skins.begin(), collection.skins.end());
            }
        }
        // Without daily reward data the due time reads as zero, so the first time that data is
        // saved shows as a change of `ticketReady`.
        holdings.ticketReady = profile.dailyRewardInfo ? profile.dailyRewardInfo->rewardReadyTime : 0;
        for (const auto& [story, episodes] : profile.availableEpisodes) {
            for (const auto& episode : episodes.episodes) {
                holdings.episodes.insert(episode);
            }
        }
        for (const auto& [story, script] : profile.storiesProgress) {
            holdings.progress[story] = script;
        }
        // A second walk through the stories, since the taken rewards are kept with each episode's
        // own record and not in the list of episodes that are open.
        for (const auto& [storyId, story] : profile.stories) {
            for (const auto& [episodeId, episode] : story.episodes) {
                if (episode.rewardTaken) {
                    holdings.rewardedEpisodes.insert(episodeId);
                }
            }
        }
        return holdings;
    } catch (const std::exception& error) {
        Fail(std::string("the saved profile can't be read: ") + error.what());
        return std::nullopt;
    }
}

// Has to run before the game does, so that a free ticket given while the game starts still counts
// as a change. If the profile can't be read, `_sessionStart` stays null and PlayRoads() stops at
// once.
void Player::NoteSessionStart() {
    if (auto saved = Saved()) {
        _sessionStart = std::make_shared<Holdings>(std::move(*saved));
    }
}

// Reads the saved profile, lets `take` walk the road and fill in what it should give, then reads
// the profile again and compares. True means that the session can go on: the road was granted as
// it should, or it failed but is listed as known to fail.
bool Player::Road(const std::string& name, const std::function<bool(Grant&)>& take) {
    // After a fault each later road ends here without touching the game. Callers can therefore
    // ignore the result of several roads in a row and look at `_fault` once.
    if (_fault) {
        return false;
    }
    // What the step before set going has to land in the "before" reading, or it would be counted
    // as this road's doing.
    Settle(framesPerSecond);
    const auto before = Saved();
    if (!before) {
        return false;
    }
    base::log::Info("[Autoplay] road '{}' in the {} session", name, _options.roadsSession.toStdString());
    // All zero to begin with, so a road that fills in nothing claims that nothing changes, and a
    // stray reward shows up as a fault.
    Grant grant;
    bool taken = take(grant);
    // `take` failed and gave its own reason, such as "the story went on at ..."; the road and
    // session are put before it here. CheckGrant() adds them itself, so its faults don't pass
    // through this branch.
    if (!taken && _fault) {
        const std::string fault = *_fault;
        _fault = RoadFault(name, fault);
    } else if (!taken) {
        // `take` gave up without a fault, which means that a button or screen never came. The kind
        // of screen it stands on is the best clue to where.
        Fail(RoadFault(name, "it dead-ends on the screen '" + Look().Kind().toStdString() + "'"));
    } else {
        // Two seconds of game time for the grant to arrive and be saved before the second reading.
        Settle(2 * framesPerSecond);
        const auto after = Saved();
        taken = after && CheckGrant(name, *before, *after, grant);
    }
    // A road that worked returns true here even when it is listed as known to fail; only a real
    // failure of a listed road goes on below.
    if (taken || !_options.knownFailingRoads.contains(QString::fromStdString(name))) {
        return taken;
    }
    // A road that the game is known to break still: said, and the rest goes on from where it stands.
    base::log::Warning("[Autoplay] known fault, {}", *_fault);
    // Cleared so that the roads that follow run at all, as Road() refuses to start while a fault
    // stands.
    _fault.reset();
    // A road that broke off during an ad leaves the ad over the game, where the next road couldn't
    // reach its buttons.
    if (const Screen screen = Settle(framesPerSecond); screen.Kind() == QLatin1String("ad")) {
        TapFirst(screen);
        Settle(framesPerSecond);
    }
    return true;
}

// Compares the change between two readings with the grant, gathers every mismatch and reports them
// as one fault, so a reward that went to the wrong currency shows both sides at once. Story
// progress and taken rewards are not part of the comparison.
bool Player::CheckGrant(const std::string& name, const Holdings& before, const Holdings& after, const Grant& grant) {
    std::vector<std::string> wrong;
    const auto compare = [&wrong](const char* what, std::int64_t got, std::int64_t wanted) {
        if (got == wanted) {
            return;
        }
        // Names the two usual ways to go wrong. With +250 wanted, +500 reads "popcorn +500 where
        // it gives +250 (twice)" and 0 reads "(it did nothing)". With nothing wanted neither would
        // make sense.
        const char* how = wanted == 0 ? "" : got == 0 ? " (it did nothing)" : got == 2 * wanted ? " (twice)" : "";
        wrong.push_back(std::string(what) + " " + Signed(got) + " where it gives " + Signed(wanted) + how);
    };
    compare("popcorn", after.popcorn - before.popcorn, grant.popcorn);
    // Ten ticket stubs make a ticket: a stub that completes one shows as a ticket and no stubs.
    std::int64_t tickets = after.tickets - before.tickets;
    std::int64_t stubs = after.ticketStubs - before.ticketStubs;
    // From 9 stubs and 3 tickets to 0 stubs and 4 tickets: stubs are -9 and tickets +1. Adding 10
    // * 1 makes the stubs +1, and the ticket is set to 0 because the stubs now account for it.
    // Only a road that gives stubs is treated so.
    if (grant.ticketStubs > 0 && stubs < 0) {
        stubs += ticketStubsPerTicket * tickets;
        tickets = 0;
    }
    compare("tickets", tickets, grant.tickets);
    compare("ticket stubs", stubs, grant.ticketStubs);
    // When the free ticket was granted its next due time depends on the moment of the grant, so
    // there is no fixed number of hours to compare with.
    if (!grant.ticketReadyMoves) {
        // Whole hours, cut toward zero: a due time 65 minutes sooner counts as -1, which matches
        // `ticketSoonerHours` of 1, and a shift of 40 minutes counts as 0.
        compare("hours to the free ticket", (after.ticketReady - before.ticketReady) / base::Ticks::PerHour,
                -grant.ticketSoonerHours);
    }
    std::set<std::string> skins;
    std::set_difference(after.skins.begin(), after.skins.end(), before.skins.begin(), before.skins.end(),
                        std::inserter(skins, skins.end()));
    // The second test catches a look that was lost while none was added, which the count of new
    // looks alone would pass.
    if (skins.size() != grant.skins || after.skins.size() < before.skins.size()) {
        wrong.push_back("the looks owned changed by " + std::to_string(skins.size()) + " where it gives " +
                        std::to_string(grant.skins));
    }
    std::set<std::string> episodes;
    std::set_difference(after.episodes.begin(), after.episodes.end(), before.episodes.begin(), before.episodes.end(),
                        std::inserter(episodes, episodes.end()));
    // The ids themselves are compared, so opening the wrong episode fails even when the numbers in
    // the message are equal.
    if (episodes != grant.episodes) {
        wrong.push_back("the episodes opened changed by " + std::to_string(episodes.size()) + " where it opens " +
                        std::to_string(grant.episodes.size()));
    }
    if (wrong.empty()) {
        base::log::Info("[Autoplay] road '{}': granted as it should", name);
        return true;
    }
    std::string all;
    for (const auto& one : wrong) {
        all += (all.empty() ? "" : "; ") + one;
    }
    return Fail(RoadFault(name, all));
}

// Looks at every second frame and gives up after `frames` or at the first fault. The screen handed
// back is a later one than the one the predicate saw: it is read again once the window has
// settled, so that a tap doesn't hit something still moving.
std::optional<Screen> Player::Until(const std::function<bool(const Screen&)>& shows, int frames) {
    for (int frame = 0; frame < frames && !_fault; frame += 2) {
        Steps(2);
        Screen screen = Look();
        if (shows(screen)) {
            return Settle(framesPerSecond);
        }
    }
    return std::nullopt;
}

// Each pass reads the window afresh, taps the best match if there is one, and otherwise drags the
// list for the next pass. True says only that something was tapped; whether the tap had an effect
// is for the caller to find out.
bool Player::TapFinding(const std::function<bool(const Target&)>& wanted, const QString& list) {
    constexpr int swipesAtMost = 12;
    for (int swipe = 0; swipe <= swipesAtMost && !_fault; ++swipe) {
        // Targets move with every drag, so the positions from the pass before are of no use.
        const Screen screen = Settle(framesPerSecond);
        // Only a button that shows whole, and of those the smallest: a tile's price button rather than the tile.
        const Target* best = nullptr;
        for (const Target& target : screen.Targets()) {
            const QRectF area(target.centre - QPointF(target.size.width(), target.size.height()) / 2, target.size);
            const bool whole = area.top() >= 0 && area.bottom() <= _window.height();
            if (target.kind == TargetKind::Button && whole && wanted(target) &&
                (best == nullptr ||
                 target.size.width() * target.size.height() < best->size.width() * best->size.height())) {
                best = &target;
            }
        }
        if (best != nullptr) {
            _pointer.Tap(best->centre);
            Settle(framesPerSecond);
            return true;
        }
        // An empty `list` takes the first scroll area that the screen reports; a name takes only
        // the area whose object has it.
        const auto scrolls = screen.Of(TargetKind::Scroll);
        const auto scroll = std::find_if(scrolls.begin(), scrolls.end(), [&list](const Target& target) {
            return list.isEmpty() || target.item->objectName() == list;
        });
        if (scroll == scrolls.end()) {
            // Nothing to scroll: what is wanted may still come, as an end card takes no tap while it settles.
            Steps(framesPerSecond);
            continue;
        }
        // Down the list first, then back up.
        const QPointF reach(0, scroll->size.height() * 0.25 * (swipe < swipesAtMost / 2 ? 1 : -1));
        // Half the list's height in twelve steps. In a list 400 high the reach is 100, so the drag
        // covers 200 and what was at the lower edge comes to the middle instead of being skipped.
        // Passes 0 to 5 go down, 6 and later go back up.
        _pointer.Drag(scroll->centre + reach, scroll->centre - reach, 12);
    }
    return false;
}

// The name may sit on the button itself or on something around it, such as a tile whose inner
// button has another name.
bool Player::TapNamed(const QString& name, const QString& list) {
    return TapFinding([&name](const Target& target) { return target.name == name || target.Within(name); }, list);
}

// Not being asked is no failure, as some purchases go through at once. A purchase that didn't
// happen shows up when CheckGrant() misses its price.
void Player::ConfirmIfAsked() {
    if (const auto asked =
            Until([](const Screen& screen) { return screen.Kind() == QLatin1String("purchase-confirmation"); },
                  2 * framesPerSecond)) {
        if (const Target* buy = asked->Button(QStringLiteral("UI/Buy"))) {
            _pointer.Tap(buy->centre);
            Settle(framesPerSecond);
        }
    }
}

// Takes an ad from its opening to its closing; true only when it has been collected and is gone.
// The tap that starts the ad must come before this call.
bool Player::WatchAd() {
    const auto ad =
        Until([](const Screen& screen) { return screen.Kind() == QLatin1String("ad"); }, 5 * framesPerSecond);
    if (!ad) {
        return false;
    }
    // The reward comes only to an ad watched to its end.
    const auto done =
        Until([](const Screen& screen) { return screen.Button(QStringLiteral("Sandbox/Ad_Collect")) != nullptr; },
              40 * framesPerSecond);
    if (!done) {
        return false;
    }
    // Waiting for the ad to leave matters to the next step, which taps what lies beneath it.
    _pointer.Tap(done->Button(QStringLiteral("Sandbox/Ad_Collect"))->centre);
    return Until([](const Screen& screen) { return !screen.Shows(QStringLiteral("ad")); }, 5 * framesPerSecond)
        .has_value();
}

// Completes a purchase for real money in the store sheet, which the caller's tap must have opened.
// It returns once the sheet has closed; the goods are checked by the road around it.
bool Player::BuyInStore() {
    const auto sheet =
        Until([](const Screen& screen) { return screen.Kind() == QLatin1String("store-sheet"); }, 5 * framesPerSecond);
    if (!sheet || !TapNamed(QStringLiteral("Sandbox/Store_Buy"))) {
        return false;
    }
    return Until([](const Screen& screen) { return !screen.Shows(QStringLiteral("store-sheet")); },
                 10 * framesPerSecond)
        .has_value();
}

// Leaves one screen after another by whichever way back each of them shows, for at most six
// screens. A screen without one ends it with false, which Road() reports as a dead end on that
// screen.
bool Player::BackToMenu() {
    for (int tries = 0; tries < 6 && !_fault; ++tries) {
        const Screen screen = Settle(framesPerSecond);
        if (screen.Kind() == QLatin1String("main-menu")) {
            return true;
        }
        const auto buttons = screen.Of(TargetKind::Button);
        // The first match in the order of the screen's buttons, not by preference among the names.
        // "UI/Yes" is here because leaving may ask for a confirmation first.
        const auto back = std::find_if(buttons.begin(), buttons.end(), [](const Target& target) {
            return target.name == QLatin1String("backButton") || target.name == QLatin1String("UI/Back") ||
                   target.name == QLatin1String("returnBack") || target.name == QLatin1String("UI/Yes") ||
                   target.text == QStringLiteral("\u00d7");
        });
        if (back == buttons.end()) {
            return false;
        }
        _pointer.Tap(back->centre);
        // A loading screen has no way back, and without this wait the next try would take it for a
        // dead end.
        Until([](const Screen& screen) { return screen.Kind() != QLatin1String("loading"); }, 30 * framesPerSecond);
    }
    return false;
}

// Tests `stop` before each move, so a screen that already fits is returned untouched. Null covers
// three cases: a fault, a story that StoryMove() can't take further, and the moves used up.
std::optional<Screen> Player::PlayStoryUntil(const std::function<bool(const Screen&)>& stop, int movesAtMost) {
    Screen screen = Settle(framesPerSecond);
    for (int move = 0; move < movesAtMost && !_fault; ++move) {
        if (stop(screen)) {
            return screen;
        }
        if (!StoryMove(screen)) {
            return std::nullopt;
        }
        // Shared with the rest of the player, so moves made on the roads count in the same total.
        ++_moves;
        screen = Settle(3 * framesPerSecond);
    }
    return std::nullopt;
}

// Chooses the roads by the session's name. Sessions build on the profile that the one before left
// behind, so what each may expect depends on their order.
bool Player::PlayRoads() {
    _options.story = QString::fromLatin1(roadStory);
    const QString& session = _options.roadsSession;
    const std::shared_ptr<Holdings> start = _sessionStart;
    // Without the holdings from before the game ran there is nothing to measure the free ticket
    // against.
    if (!start || !WaitForFirstScreen()) {
        return false;
    }
    // A new profile's first free ticket is a day away; each later session starts a day on, when one is due.
    if (session == QLatin1String("first")) {
        return FirstSession();
    }
    // The same day as the session before, so that no free ticket is due: the episode left at its end finds none.
    if (session == QLatin1String("out-of-tickets")) {
        // Checked at the start, as with a ticket in hand EpisodeEndRoads() would skip the purchase
        // that this session is for.
        if (start->tickets != 0) {
            return Fail(RoadFault("real money in the More tickets window", "the session starts with tickets"));
        }
        return StoryRoads(StoryFrom::Menu, WayOn::Ticket);
    }
    base::log::Info("[Autoplay] road 'the free ticket timer' in the {} session", session.toStdString());
    const Grant ticket{.tickets = 1, .ticketReadyMoves = true};
    // The ticket comes once the sandbox backend has signed in and told the time, which takes real time too.
    QElapsedTimer waited;
    waited.start();
    bool granted = false;
    // Gives up only when both limits are past: 60 seconds of game time, which is 60 passes of 20
    // frames, and 20 seconds of real time. Frames can run much faster than the clock on the wall,
    // so either limit alone could end too soon.
    for (int frame = 0; !granted && !_fault && (frame < 60 * framesPerSecond || waited.elapsed() < 20000);
         frame += framesPerSecond) {
        Steps(framesPerSecond);
        const auto now = Saved();
        // The moved due time is the sign that the ticket was given; the number of tickets is left
        // to the check below.
        granted = now && now->ticketReady != start->ticketReady;
    }
    if (!granted) {
        return Fail(RoadFault("the free ticket timer", "no ticket came, though one was due"));
    }
    const auto after = Saved();
    // Called directly and not through Road(), because the "before" has to be the profile from
    // before the game ran: the ticket may come while the first screen is still loading.
    if (!after || !CheckGrant("the free ticket timer", *start, *after, ticket)) {
        return false;
    }
    if (session == QLatin1String("killed")) {
        return KilledSession();
    }
    // After the kill the episode's end is left for the session that runs out of tickets there.
    const WayOn wayOn = session == QLatin1String("after-kill") ? WayOn::Leave : WayOn::Replay;
    return MenuRoads() && LanguageRoad() && StoryRoads(StoryFrom::Menu, wayOn);
}

// Here the story choice is passed through PlayStoryUntil() and not as a road, since it gives
// nothing to check.
bool Player::FirstSession() {
    // The first session opens on the story choice; the story's own roads come first, then the menu's.
    const auto chosen =
        PlayStoryUntil([](const Screen& screen) { return screen.Kind() == QLatin1String("story"); }, 20);
    if (!chosen) {
        return Fail(RoadFault("the story choice", "no story started"));
    }
    return StoryRoads(StoryFrom::Choice, WayOn::Ticket) && MenuRoads() && LanguageRoad();
}

// Returns only when something fails on the way. Otherwise it stops stepping the game, announces
// that it is ready and waits to be killed.
bool Player::KilledSession() {
    // Back into the story and a few lines on, then the driver kills the program where it stands.
    if (!Road("a story continued", [this](Grant&) {
            return PlayStoryUntil([](const Screen& screen) { return screen.Kind() == QLatin1String("story"); }, 20)
                .has_value();
        })) {
        return false;
    }
    // The predicate never holds, so this plays up to 25 moves and always comes back empty; only
    // `_fault` tells whether it went wrong.
    PlayStoryUntil([](const Screen&) { return false; }, 25);
    if (_fault) {
        return false;
    }
    Settle(2 * framesPerSecond);
    // The saves have to be on the disk before the line below goes out, as the kill may follow at
    // once and the next session starts from that file.
    AwaitBackgroundWork();
    std::fputs(killPointLine, stdout);
    std::fputc('\n', stdout);
    // Standard output into a pipe is buffered, so without the flush the driver would wait for a
    // line that never leaves this process.
    std::fflush(stdout);
    // What runs from here is the driver's SIGKILL.
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

// Plays one episode to its end and stops at each chance to spend: the first dressing room, the
// first priced answer and, after a fresh start, one exit mid-way. Each is taken once, then the
// episode's end is handed to EpisodeEndRoads().
bool Player::StoryRoads(StoryFrom from, WayOn wayOn) {
    if (from == StoryFrom::Menu && !Road("a story continued", [this](Grant&) {
            const auto progress = Saved()->progress[roadStory];
            // A story left at an episode's end comes back to that end.
            const auto story = PlayStoryUntil(
                [](const Screen& screen) {
                    return screen.Kind() == QLatin1String("story") || screen.Kind() == QLatin1String("episode-end");
                },
                20);
            if (!story) {
                return false;
            }
            // Opening the story again must not move it: the script saved before the tap and after
            // it have to be the same.
            const auto now = Saved()->progress[roadStory];
            if (now != progress) {
                return Fail("the story went on at '" + now + "' where it was left at '" + progress + "'");
            }
            return true;
        })) {
        return false;
    }
    // Counts the story screens that the predicate below has seen, over the whole loop and not per
    // round; it is never set back.
    int lines = 0;
    bool dressed = false;
    bool paid = false;
    // A session that came from the menu has already shown that a story can be continued, so only a
    // fresh start leaves mid-way.
    bool left = from != StoryFrom::Choice;
    for (;;) {
        const auto stop = PlayStoryUntil(
            [&](const Screen& screen) {
                const QString& kind = screen.Kind();
                if (kind == QLatin1String("story")) {
                    ++lines;
                }
                // The thirteenth story screen is the first with `lines` above 12. The branch
                // further down that leaves the story repeats this condition, and the two must be
                // changed together.
                if (kind == QLatin1String("episode-end") || (kind == QLatin1String("story") && !left && lines > 12)) {
                    return true;
                }
                if (kind == QLatin1String("dressing-room") && !dressed) {
                    return true;
                }
                if (kind == QLatin1String("story") && !paid) {
                    for (const Target& target : screen.Of(TargetKind::Button)) {
                        if (CostOf(target)) {
                            return true;
                        }
                    }
                }
                return false;
            },
            1500);
        if (!stop) {
            return _fault ? false : Fail(RoadFault("the story", "it never reached the end of its episode"));
        }
        const QString kind = stop->Kind();
        if (kind == QLatin1String("episode-end")) {
            // A session that starts from the menu takes the doubled reward through an ad, the
            // first session the plain one, so both buttons are used over the sessions.
            return EpisodeEndRoads(from == StoryFrom::Menu, wayOn);
        }
        if (kind == QLatin1String("dressing-room")) {
            // Set before the road is tried: if it is a known failure the story goes on, and the
            // next dressing room is played through without stopping.
            dressed = true;
            if (!Road("popcorn for a look", [this](Grant& grant) {
                    // The room's tabs and looks tried one after another, until the buy button shows a price.
                    const QRegularExpression price(QStringLiteral("^[^0-9+]+ ([0-9]+)$"));
                    for (int tap = 0; tap < 16; ++tap) {
                        const Screen screen = Settle(framesPerSecond);
                        const QQuickItem* room = screen.ViewObject(QStringLiteral("dressing-room"));
                        std::vector<Target> looks;
                        for (const Target& target : screen.Of(TargetKind::Button)) {
                            // Finishing here would leave the room before anything is bought.
                            if (!target.Within(room) || target.name == QLatin1String("UI/Customization_Done")) {
                                continue;
                            }
                            if (const auto match = price.match(target.text); match.hasMatch()) {
                                // The price is read off the button before the tap, so the saved
                                // profile is checked against what the player was shown.
                                grant.skins = 1;
                                grant.popcorn = -match.captured(1).toLongLong();
                                _pointer.Tap(target.centre);
                                ConfirmIfAsked();
                                return true;
                            }
                            if (target.text != QLatin1String("Continue")) {
                                looks.push_back(target);
                            }
                        }
                        if (looks.empty()) {
                            return false;
                        }
                        // Goes round the looks found in this pass: with 4 of them, tap 5 takes
                        // index 1. The list is built anew each time, as a tapped tab may bring
                        // other looks.
                        _pointer.Tap(looks[std::size_t(tap) % looks.size()].centre);
                    }
                    return false;
                })) {
                return false;
            }
            continue;
        }
        // Tested before the priced answer because a screen can be both. The story is then left
        // first, `paid` stays false, and the answer is bought when the story comes to it again.
        if (kind == QLatin1String("story") && !left && lines > 12) {
            left = true;
            // The result isn't needed: after a fault the next road refuses to start and ends the
            // function.
            Road("a story left mid-way", [this](Grant&) { return BackToMenu(); });
            if (!Road("a story continued", [this](Grant&) {
                    return PlayStoryUntil([](const Screen& screen) { return screen.Kind() == QLatin1String("story"); },
                                          20)
                        .has_value();
                })) {
                return false;
            }
            continue;
        }
        // Only a priced answer is left as the reason for the stop.
        paid = true;
        if (!Road("popcorn for an answer", [this, &stop](Grant& grant) {
                for (const Target& target : stop->Of(TargetKind::Button)) {
                    if (const auto cost = CostOf(target)) {
                        grant.popcorn = -*cost;
                        _pointer.Tap(target.centre);
                        ConfirmIfAsked();
                        return true;
                    }
                }
                return false;
            })) {
            return false;
        }
    }
}

// Takes what an episode's end card offers in the order rating, reward, way on. The reward comes
// first because the ways on leave the card.
bool Player::EpisodeEndRoads(bool doubled, WayOn wayOn) {
    const RoadCatalogue catalogue(_launch.ContentFolder());
    const auto progress = Saved()->progress[roadStory];
    // "School_E1_Part2" gives "School_E1". A name without "_Part" is kept whole.
    const std::string episode = progress.substr(0, progress.find("_Part"));
    Road("the rating", [this](Grant&) {
        return TapFinding([](const Target& target) { return target.name == QLatin1String("star"); });
    });
    // An episode's reward comes once: played again, its end offers none.
    if (Saved()->rewardedEpisodes.contains(episode)) {
        Road("no second reward for an episode played again", [this](Grant&) {
            // A reward button found is tapped: what it gave shows in the grant, which must be nothing.
            TapFinding([](const Target& target) {
                return target.name == QLatin1String("Story/Episode_End_Take_Reward") ||
                       target.name == QLatin1String("Story/Episode_End_Double_Reward");
            });
            // True whether or not a button was found: finding none is the expected end, and a
            // button that does pay is caught by the empty grant.
            return true;
        });
    } else {
        Road(doubled ? "a watched ad for the doubled reward" : "the episode's reward",
             [this, &catalogue, &episode, doubled](Grant& grant) {
                 // Set before the first tap, so the expected reward comes from the catalogue and
                 // not from what the card shows.
                 grant.popcorn = RoadCatalogue::Currencies(catalogue.EpisodeReward(episode, doubled)).first;
                 grant.tickets = RoadCatalogue::Currencies(catalogue.EpisodeReward(episode, doubled)).second;
                 if (!TapNamed(QString::fromLatin1(doubled ? "Story/Episode_End_Double_Reward"
                                                           : "Story/Episode_End_Take_Reward"))) {
                     return false;
                 }
                 return !doubled || WatchAd();
             });
    }
    // The results of the roads above were ignored; a fault in any of them ends the function here.
    if (_fault) {
        return false;
    }
    if (wayOn == WayOn::Leave) {
        return Road("a story left mid-way", [this](Grant&) { return BackToMenu(); });
    }
    if (wayOn == WayOn::Replay) {
        // The replay takes no ticket, so its grant stays empty and a price charged for it would be
        // a fault.
        Road("replay", [this, &catalogue, &episode](Grant&) {
            if (!TapNamed(QStringLiteral("Story/Episode_End_Replay")) ||
                !Until([](const Screen& screen) { return screen.Kind() == QLatin1String("story"); },
                       30 * framesPerSecond)) {
                return false;
            }
            // The episode starts again from its first script.
            const std::string scripts = catalogue.Field("episodes", "EpisodeId", episode, "ScriptNames");
            // The names are separated by commas, and the part before the first one is where the
            // episode starts.
            const std::string firstScript = scripts.substr(0, scripts.find(','));
            const auto progress = Saved()->progress[roadStory];
            return progress == firstScript ||
                   Fail("the replay went on at '" + progress + "' where the episode starts at '" + firstScript + "'");
        });
        Road("a story left mid-way", [this](Grant&) { return BackToMenu(); });
        return !_fault;
    }
    // "School_E1" opens "School_E2".
    const auto number = episode.find_last_not_of("0123456789") + 1;
    // The whole number at the end goes up, not its last digit: "School_E9" gives "School_E10". The
    // id must end in digits, or std::stoi throws.
    const std::string next = episode.substr(0, number) + std::to_string(std::stoi(episode.substr(number)) + 1);
    // Short of tickets, "Buy next" opens "More tickets": its offer, bought for real money, pays for the ticket.
    if (Saved()->tickets == 0 && !Road("real money in the More tickets window", [this, &catalogue](Grant& grant) {
            const auto offer = RoadCatalogue::Currencies(catalogue.ShopItem("starter_offer", "Item"));
            grant.popcorn = offer.first;
            grant.tickets = offer.second;
            const QString price = QString::fromStdString(catalogue.Price("starter_offer"));
            // Goes from the card to the window, the offer, the store sheet and back to the card.
            // Closing the window is part of the road, because the next road looks for "Buy next"
            // on the card again.
            return TapNamed(QStringLiteral("Story/Episode_End_Buy_Next")) &&
                   Until([](const Screen& screen) { return screen.Kind() == QLatin1String("buy-tickets"); },
                         2 * framesPerSecond) &&
                   TapFinding([&price](const Target& target) { return target.text.contains(price); }) && BuyInStore() &&
                   TapFinding([](const Target& target) { return target.text == QStringLiteral("\u00d7"); });
        })) {
        return false;
    }
    if (!Road("a ticket for the next episode", [this, &next](Grant& grant) {
            // The end of an episode has opened the next one already: the ticket takes the player into it.
            grant.tickets = -1;
            if (!TapNamed(QStringLiteral("Story/Episode_End_Buy_Next"))) {
                return false;
            }
            ConfirmIfAsked();
            if (!Until([](const Screen& screen) { return screen.Kind() == QLatin1String("story"); },
                       30 * framesPerSecond)) {
                return false;
            }
            const auto progress = Saved()->progress[roadStory];
            // Looks for the id at the very start of the script's name. The underscore keeps
            // "School_E2" from matching a script of "School_E20".
            return progress.rfind(next + "_", 0) == 0 ||
                   Fail("the story went on at '" + progress + "' where the ticket opens " + next);
        })) {
        return false;
    }
    return Road("a story left mid-way", [this](Grant&) { return BackToMenu(); });
}

void Player::SpendEveryTicketBeforeTheStart() {
    // Through the game's own storage, whose sealed copy would tell any other write from one of its saves.
    rules::LocalProfileStorage storage(_launch.DataFolder());
    // Waits for a storage task without a running game: it drains the main loop itself for up to
    // ten seconds of real time. Null means that the task failed or didn't finish in time.
    const auto finish = []<typename T>(base::Task<T> task) -> std::optional<T> {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(1));
        }
        if (!task.IsDone() || task.IsFailed()) {
            return std::nullopt;
        }
        return task.Result();
    };
    auto profile = finish(storage.LoadAsync());
    // Two different failures: the outer null is a load that didn't finish, the inner one a load
    // that found no profile.
    if (!profile || !*profile) {
        Fail("the out-of-tickets session found no saved profile");
        return;
    }
    (*profile)->currencies.Set(ticketId, 0);
    // A save that timed out, one that failed and one that answered false all differ from true and
    // are all reported.
    if (finish(storage.SaveAsync(**profile)) != std::optional(true)) {
        Fail("the profile without tickets could not be saved");
    }
}

// Spends on the menu and in the shop in an order that matters: popcorn is used up on shop items
// first, because the "More popcorn" window comes only to a player who is short of it.
bool Player::MenuRoads() {
    const RoadCatalogue catalogue(_launch.ContentFolder());
    const auto adItem = RoadCatalogue::Currencies(catalogue.ShopItem("soft_xs_2", "Item"));
    // Builds the road for an ad tile on the menu's page. The inner function keeps its own copy of
    // the name, since it runs after `tile` has gone.
    const auto watched = [this](const QString& tile) {
        return [this, tile](Grant&) { return TapNamed(tile, QStringLiteral("page")) && WatchAd(); };
    };
    const auto popcornAd = [&adItem, &watched](Grant& grant) {
        grant.popcorn = adItem.first;
        return watched(QStringLiteral("adTile"))(grant);
    };
    // The results of these three roads are dropped; `_fault` is looked at once after them.
    Road("a watched ad on the menu's popcorn tile", popcornAd);
    Road("a watched ad on the menu's ticket-stub tile", [&watched](Grant& grant) {
        grant.ticketStubs = 1;
        return watched(QStringLiteral("partTicketTile"))(grant);
    });
    Road("a watched ad on the ticket timer", [&watched](Grant& grant) {
        // The due time must fall by one whole hour, which CheckGrant() sees as -1.
        grant.ticketSoonerHours = 1;
        return watched(QStringLiteral("ticketTimer"))(grant);
    });
    if (_fault) {
        return false;
    }
    // Matches a button by the price in its text. The price is copied into the function, as the
    // string given may be a temporary.
    const auto priced = [](const std::string& price) {
        return [price = QString::fromStdString(price)](const Target& target) { return target.text.contains(price); };
    };
    Road("real money for a shop tile", [&](Grant& grant) {
        grant.popcorn = RoadCatalogue::Currencies(catalogue.ShopItem("soft_s", "Item")).first;
        // The tile is found by its price through two lookups: the shop item names its product, and
        // the product holds the price.
        return TapNamed(QStringLiteral("UI/Shop")) &&
               TapFinding([](const Target& target) { return target.text == QLatin1String("Popcorn"); }) &&
               TapFinding(priced(catalogue.Price(catalogue.ShopItem("soft_s", "ProductId")))) && BuyInStore();
    });
    Road("a watched ad on the shop's popcorn tile", [&](Grant& grant) {
        grant.popcorn = adItem.first;
        // Goes on from the popcorn part of the shop, where the road before ended. "+10" is also
        // the start of "+100", so a text with a price such as 1.99 is ruled out: what stays is the
        // tile that costs an ad.
        return TapFinding([](const Target& target) {
                   return target.text.contains(QStringLiteral("+10")) &&
                          !target.text.contains(QRegularExpression(QStringLiteral("[0-9][.,][0-9]")));
               }) &&
               WatchAd();
    });
    const auto item = RoadCatalogue::Currencies(catalogue.ShopItem("hard_for_soft", "Item"));
    const std::int64_t itemPrice = std::stoll(catalogue.ShopItem("hard_for_soft", "CurrencyPrice"));
    const auto tapItem = [&] {
        // The price ends the tile's text; a balance counter that holds the same number reads "120 +".
        const QString price = QString::number(itemPrice);
        return TapFinding([](const Target& target) { return target.text == QLatin1String("Tickets"); }) &&
               TapFinding([&price](const Target& target) {
                   return target.text == price || target.text.endsWith(QLatin1Char(' ') + price);
               });
    };
    // Bought while the popcorn lasts; then the same tap opens "More popcorn".
    for (int bought = 0; bought < 4 && !_fault && Saved()->popcorn >= itemPrice; ++bought) {
        Road("popcorn for a shop item", [&](Grant& grant) {
            grant.popcorn = -itemPrice;
            grant.tickets = item.second;
            return tapItem() && TapNamed(QStringLiteral("UI/Buy"));
        });
    }
    // Makes sure that the window is open, whether or not the road before left it so. Its kind is
    // "buy-tickets" although it sells popcorn here. ConfirmIfAsked() returns nothing, hence the
    // `true` that keeps the chain going.
    const auto morePopcorn = [&] {
        return Look().Kind() == QLatin1String("buy-tickets") ||
               (tapItem() && (ConfirmIfAsked(), true) &&
                Until([](const Screen& screen) { return screen.Kind() == QLatin1String("buy-tickets"); },
                      3 * framesPerSecond)
                    .has_value());
    };
    Road("a watched ad in the buy-popcorn window", [&](Grant& grant) {
        grant.popcorn = adItem.first;
        return morePopcorn() && TapFinding([](const Target& target) {
                   return target.text.contains(QStringLiteral("+10")) &&
                          !target.text.contains(QRegularExpression(QStringLiteral("[0-9][.,][0-9]")));
               }) &&
               WatchAd();
    });
    // The same offer that the out-of-tickets window sells, so it gives tickets along with the
    // popcorn.
    Road("real money in the buy-popcorn window", [&](Grant& grant) {
        const auto offer = RoadCatalogue::Currencies(catalogue.ShopItem("starter_offer", "Item"));
        grant.popcorn = offer.first;
        grant.tickets = offer.second;
        return morePopcorn() && TapFinding(priced(catalogue.Price("starter_offer"))) && BuyInStore();
    });
    return !_fault && BackToMenu();
}

// Ends in English again, which the roads after it need: they find some buttons by English texts
// such as "Popcorn", "Tickets" and "Continue".
bool Player::LanguageRoad() {
    const auto choose = [this](const QString& language) {
        return TapNamed(QStringLiteral("UI/Settings")) && [this, &language] {
            const auto dropdowns = Settle(framesPerSecond).Of(TargetKind::Dropdown);
            if (dropdowns.empty()) {
                return false;
            }
            // The first dropdown on the settings screen is taken to be the one for the language.
            _pointer.Tap(dropdowns.front().centre);
            // Success is read from the language that the game now uses and not from the screen, so
            // a list that closes without switching anything fails.
            return TapFinding([&language](const Target& target) { return target.text == language; }) &&
                   Until(
                       [this, &language](const Screen&) { return _launch.Terms().CurrentLanguage().name == language; },
                       10 * framesPerSecond)
                       .has_value();
        }() && BackToMenu();
    };
    // The menu in Spanish is read by the watch of raw texts like every screen.
    return Road("the language switched", [&](Grant&) { return choose(QStringLiteral("Espa\u00f1ol")); }) &&
           Road("the language switched back", [&](Grant&) { return choose(QStringLiteral("English")); });
}

} // namespace e2e
