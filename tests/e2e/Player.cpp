#include "Player.h"

#include "app/Launch.h"
#include "base/DurableFile.h"
#include "base/FrameClock.h"
#include "base/Log.h"
#include "base/MainLoop.h"
#include "model/proto/player/profile.pm.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

/// Each step shows the game one frame of this length: waits and fades pass in no real time.
constexpr auto frameLength = std::chrono::milliseconds(50);
constexpr int framesPerSecond = 20;
/// Settling looks at the window every few frames; what it shows has settled when two looks in a row agree.
constexpr int settleStride = 2;
/// How long the start-up may take, in frames of the game.
constexpr int startUpFrames = 60 * framesPerSecond;
/// Moves in a row that change nothing before a screen counts as one that can't be left.
constexpr int storyMovesWithoutChange = 40;
constexpr int monkeyMovesWithoutChange = 60;
/// A story longer than this has gone round in circles.
constexpr int storyMovesAtMost = 3000;
/// Background work that takes longer than this has hung, in real time.
constexpr auto backgroundWorkAtMost = std::chrono::seconds(30);

const char* const profileFile = "LocalProfile.bytes";

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

/// Lets the window draw only when the player looks at it. The game moves on the frame clock whether or not a frame
/// is drawn, and drawing in software is most of what a frame would cost; the window's own requests to draw come on
/// a real-time timer, so they would also fall on different frames in each run. So do the window system's, once the
/// window shows: it asks again whenever another window on the display uncovers this one. A draw also lays out what
/// changed (a list's height, for one), so a draw on another frame could change what the next move does.
class DrawWhenLooked final : public QObject {
public:
    explicit DrawWhenLooked(QQuickWindow& window) : _window(window) { _window.installEventFilter(this); }
    ~DrawWhenLooked() override { _window.removeEventFilter(this); }
    DrawWhenLooked(const DrawWhenLooked&) = delete;
    DrawWhenLooked& operator=(const DrawWhenLooked&) = delete;

    void Draw() {
        _looking = true;
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&_window, &draw);
        _looking = false;
        _drawn = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &_window || _looking) {
            return false;
        }
        // The first exposure lets the window start drawing at all; later ones would only draw it again.
        return event->type() == QEvent::UpdateRequest || (event->type() == QEvent::Expose && _drawn);
    }

private:
    QQuickWindow& _window;
    bool _looking = false;
    bool _drawn = false;
};

Player::Player(app::Launch& launch, AutoplayOptions options)
    : _launch(launch), _options(std::move(options)), _window(launch.Window().Native()),
      _drawing(std::make_unique<DrawWhenLooked>(_window)), _pointer(_window, [this] { Step(); }),
      _random(_options.seed) {
    _runTime.start();
    if (_options.roads) {
        if (_options.roadsSession == QLatin1String("out-of-tickets")) {
            SpendEveryTicketBeforeTheStart();
        }
        // Read before the game starts, which may already grant the free ticket as it starts.
        NoteSessionStart();
    }
    if (!_options.traceFile.isEmpty()) {
        _trace.open(_options.traceFile.toStdString(), std::ios::trunc);
        if (!_trace) {
            Fail("could not write " + _options.traceFile.toStdString());
        }
    }
}

Player::~Player() = default;

int Player::Run() {
    const bool played = _options.roads ? PlayRoads()
                                       : WaitForFirstScreen() && (_options.story.isEmpty() || PlayStory()) &&
                                             (_options.monkeyTaps == 0 || PlayMonkey());
    if (played) {
        Settle(framesPerSecond);
        CheckBalances();
    }
    const double gameSeconds = static_cast<double>(_frames) / framesPerSecond;
    const double runSeconds = static_cast<double>(_runTime.elapsed()) / 1000.0;
    const double lookSeconds = static_cast<double>(_lookTime) / 1e9;
    base::log::Info("[Autoplay] {} frames ({:.0f} s of the game's time) in {:.1f} s, {} looks taking {:.1f} s", _frames,
                    gameSeconds, runSeconds, _looks, lookSeconds);
    if (_fault) {
        if (!_options.shotsFolder.isEmpty()) {
            // What the window showed when the fault was seen.
            _launch.Window().Grab().save(QDir(_options.shotsFolder).filePath(QStringLiteral("fault.png")));
        }
        base::log::Error("[Autoplay] FAILED after {} moves: {}", _moves, *_fault);
        const Screen last = Read();
        for (const QString& view : last.Views()) {
            const QQuickItem* object = last.ViewObject(view);
            const QRectF area =
                object ? object->mapRectToScene(QRectF(0, 0, object->width(), object->height())) : QRectF();
            base::log::Info("[Autoplay]   view {} over {},{} {}x{}", view.toStdString(), area.x(), area.y(),
                            area.width(), area.height());
        }
        for (const Target& target : last.Targets()) {
            base::log::Info("[Autoplay]   offered: {} '{}' '{}' at {},{} size {}x{}", int(target.kind),
                            target.name.toStdString(), target.text.toStdString(), target.centre.x(), target.centre.y(),
                            target.size.width(), target.size.height());
        }
        return 1;
    }
    QStringList kinds = _kindsMet.values();
    kinds.sort();
    base::log::Info("[Autoplay] done: {} moves, {} episodes ended, {} errors logged, screens met: {}", _moves,
                    _episodesEnded, _errors.Errors().size(), kinds.join(QStringLiteral(", ")).toStdString());
    return 0;
}

Screen Player::Read() {
    QElapsedTimer took;
    took.start();
    Draw();
    Screen screen = Screen::Read(_window);
    ++_looks;
    _lookTime += took.nsecsElapsed();
    return screen;
}

void Player::Step() {
    ++_frames;
    QCoreApplication::processEvents();
    // The program's event loop deletes what Qt's own items let go of; a loop of processEvents alone never does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the input started, and then what the frame started, hands over before the frame and before the next
    // look: the frame clock also takes results as it advances, and a fast machine would give it some a frame early.
    AwaitBackgroundWork();
    base::FrameClock::Main().Advance(frameLength);
    AwaitBackgroundWork();
}

void Player::AwaitBackgroundWork() {
    const assets::AssetSystem& assets = *_launch.GetGame().platform.assets;
    const auto deadline = std::chrono::steady_clock::now() + backgroundWorkAtMost;
    base::MainLoop& loop = base::MainLoop::Main();
    // Work already queued goes first: it may start a read, which must not begin at the frame's own first drain,
    // where a fast worker would hand its result to that frame and a slow one to the next.
    while (loop.PendingCount() > 0 || assets.IsLoading() || base::DurableFile::IsWriting()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Fail("a file read or write did not finish");
            return;
        }
        if (loop.Drain() > 0) {
            continue;
        }
        // A template's compilation reports through the event loop, a worker's result through the main loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        loop.WaitAndDrain(std::chrono::milliseconds(1));
    }
}

void Player::Draw() {
    // Drawn now rather than at the screen's next refresh: layouts settle as the window draws.
    _drawing->Draw();
}

void Player::Steps(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Step();
    }
}

Screen Player::Settle(int frames) {
    std::optional<Screen> last;
    for (int frame = 0; frame < frames; frame += settleStride) {
        Steps(settleStride);
        Screen now = Look();
        if (last && now.Fingerprint() == last->Fingerprint()) {
            return now;
        }
        last = std::move(now);
    }
    return last ? std::move(*last) : Look();
}

Screen Player::Look() {
    Screen screen = Read();
    if (_trace.is_open()) {
        _trace << _frames << ' ' << screen.Kind().toStdString() << ' ' << std::hex << screen.Fingerprint() << std::dec
               << '\n';
        // What changed is spelled out once, so that two traces that part show how.
        if (screen.Fingerprint() != _tracedFingerprint) {
            _trace << "  " << screen.Describe().toStdString() << '\n';
            _tracedFingerprint = screen.Fingerprint();
        }
        // Not compared between runs, but kept to tell why two runs parted after the same move.
        if (const QString hidden = screen.DescribeHidden(); hidden != _tracedHidden) {
            _trace << "  # " << hidden.toStdString() << '\n';
            _tracedHidden = hidden;
        }
    }
    CheckTexts(screen);
    if (!_kindsMet.contains(screen.Kind())) {
        _kindsMet.insert(screen.Kind());
        base::log::Info("[Autoplay] new screen: {}", screen.Kind().toStdString());
        if (!_options.shotsFolder.isEmpty() && screen.Kind() != QLatin1String("unknown")) {
            _shotsPending.insert(screen.Kind());
        }
        CheckBalances();
    }
    return screen;
}

void Player::SaveShot(const QString& kind) {
    if (!_shotsPending.remove(kind)) {
        return;
    }
    QDir().mkpath(_options.shotsFolder);
    const QString file = QDir(_options.shotsFolder).filePath(kind + QStringLiteral(".png"));
    if (!_launch.Window().Grab().save(file)) {
        Fail("could not save " + file.toStdString());
    }
}

bool Player::WaitForFirstScreen() {
    for (int frame = 0; frame < startUpFrames; ++frame) {
        Step();
        const Screen screen = Look();
        if (screen.Kind() != QLatin1String("loading") && screen.Kind() != QLatin1String("unknown")) {
            Settle(framesPerSecond);
            SaveShot(Look().Kind());
            return !_fault;
        }
        if (frame == 3) {
            SaveShot(screen.Kind());
        }
    }
    return Fail("the game did not leave its start-up screen");
}

bool Player::PlayStory() {
    int unchanged = 0;
    Screen before = Look();
    while (!_fault) {
        SaveShot(before.Kind());
        if (!StoryMove(before)) {
            return !_fault;
        }
        ++_moves;
        Screen after = Settle(3 * framesPerSecond);
        unchanged = after.Fingerprint() == before.Fingerprint() ? unchanged + 1 : 0;
        if (unchanged >= storyMovesWithoutChange) {
            return Fail("the story got stuck on the screen '" + after.Kind().toStdString() + "'");
        }
        if (const auto errors = _errors.Errors(); !errors.empty()) {
            return Fail("an error was logged: " + errors.front());
        }
        if (_moves >= storyMovesAtMost) {
            return Fail("the story did not end in " + std::to_string(storyMovesAtMost) + " moves");
        }
        before = std::move(after);
    }
    return false;
}

bool Player::PlayMonkey() {
    std::size_t last = 0;
    int unchanged = 0;
    for (int tap = 0; tap < _options.monkeyTaps && !_fault; ++tap) {
        const Screen screen = Look();
        if (_shotsPending.contains(screen.Kind())) {
            Settle(framesPerSecond);
            SaveShot(Look().Kind());
        }
        unchanged = screen.Fingerprint() == last ? unchanged + 1 : 0;
        last = screen.Fingerprint();
        if (unchanged >= monkeyMovesWithoutChange) {
            if (!CanLeave(screen)) {
                return Fail("the screen '" + screen.Kind().toStdString() + "' can't be left");
            }
            unchanged = 0;
            continue;
        }
        MonkeyMove(screen);
        ++_moves;
        Steps(Draw(0, 12));
    }
    return !_fault;
}

bool Player::CanLeave(const Screen& screen) {
    Steps(10 * framesPerSecond);
    if (Look().Fingerprint() != screen.Fingerprint()) {
        return true;
    }
    int tried = 0;
    for (const Target& target : screen.Targets()) {
        if (target.kind == TargetKind::TextInput || target.item.isNull() || ++tried > 16) {
            continue;
        }
        _pointer.Tap(target.centre);
        Settle(2 * framesPerSecond);
        if (Look().Fingerprint() != screen.Fingerprint()) {
            return true;
        }
    }
    return false;
}

bool Player::StoryMove(const Screen& screen) {
    const QString& kind = screen.Kind();
    if (kind == QLatin1String("story") || kind == QLatin1String("episode-end")) {
        _boughtTickets = false;
    }
    // An episode ends when its end shows over the story, not when the end shows again after a window of its own.
    if (kind == QLatin1String("episode-end") && _previousKind == QLatin1String("story")) {
        ++_episodesEnded;
        base::log::Info("[Autoplay] episode {} ended", _episodesEnded);
    }
    if (kind != QLatin1String("unknown") && kind != QLatin1String("loading")) {
        _previousKind = kind;
    }
    if (kind == QLatin1String("story-choice")) {
        return ChooseStory(screen);
    }
    if (kind == QLatin1String("main-menu")) {
        return ShowStoryInMenu(screen);
    }
    if (kind == QLatin1String("story")) {
        return PlayLine(screen);
    }
    if (kind == QLatin1String("episode-end")) {
        return EndEpisode(screen);
    }
    if (kind == QLatin1String("ad")) {
        // The reward comes only to an ad watched to its end.
        Steps(8 * framesPerSecond);
        return TapFirst(Read());
    }
    static const std::pair<const char*, const char*> confirmations[] = {
        {"store-sheet", "Sandbox/Store_Buy"},
        {"purchase-confirmation", "UI/Buy"},
        {"alert", "UI/Yes"},
    };
    for (const auto& [window, button] : confirmations) {
        if (kind == QLatin1String(window)) {
            return Tap(screen, QString::fromLatin1(button));
        }
    }
    if (kind == QLatin1String("buy-tickets")) {
        return BuyTickets(screen);
    }
    if (kind == QLatin1String("name-input")) {
        return EnterName(screen);
    }
    if (kind == QLatin1String("dressing-room")) {
        return Dress(screen);
    }
    if (kind == QLatin1String("dressing-room-confirmation")) {
        _looksTried = 0;
        return Tap(screen, QStringLiteral("UI/Customization_Confirm"));
    }
    Steps(1);
    return true;
}

bool Player::ChooseStory(const Screen& screen) {
    const QString story = QStringLiteral("Stories/%1/Name").arg(_options.story);
    const auto scrolls = screen.Of(TargetKind::Scroll);
    if (screen.Button(story) != nullptr || scrolls.empty()) {
        return Tap(screen, story);
    }
    // A story lower in the list shows once the list is scrolled: down a few times, then back up.
    const QPointF swipe(0, scrolls.front().size.height() * 0.3 * (_choiceSwipes++ % 8 < 4 ? 1 : -1));
    _pointer.Drag(scrolls.front().centre + swipe, scrolls.front().centre - swipe);
    return true;
}

bool Player::ShowStoryInMenu(const Screen& screen) {
    const QString wanted = _launch.Terms().Text(QStringLiteral("Stories/%1/Name").arg(_options.story), {});
    QQuickItem* shown = _launch.Window().GetScene().FindByName(QStringLiteral("storyName"));
    if (shown != nullptr && shown->property("text").toString() == wanted) {
        _menuSwipes = 0;
        return Tap(screen, QStringLiteral("UI/Play"));
    }
    // The carousel turns one page a swipe and stops at its ends: forwards first, then back.
    const auto scrolls = screen.Of(TargetKind::Scroll);
    const auto stories = std::find_if(scrolls.begin(), scrolls.end(),
                                      [](const Target& target) { return target.Within(QStringLiteral("stories")); });
    if (stories == scrolls.end()) {
        Steps(1);
        return true;
    }
    const QPointF swipe(stories->size.width() * 0.3 * (_menuSwipes++ < 4 ? 1 : -1), 0);
    _pointer.Drag(stories->centre + swipe, stories->centre - swipe);
    return true;
}

bool Player::PlayLine(const Screen& screen) {
    std::vector<Target> answers;
    for (const Target& target : screen.Of(TargetKind::Button)) {
        if (target.Within(QStringLiteral("answers"))) {
            answers.push_back(target);
        }
    }
    if (!answers.empty()) {
        const Target& answer = answers[std::size_t(Draw(0, int(answers.size()) - 1))];
        base::log::Info("[Autoplay] answer {} of {}: {}", &answer - answers.data() + 1, answers.size(),
                        answer.text.toStdString());
        _pointer.Tap(answer.centre);
        return true;
    }
    // A tap that no button takes moves the story on: the stage's own area, the largest one.
    const auto areas = screen.Of(TargetKind::Area);
    const auto stage = std::max_element(areas.begin(), areas.end(), [](const Target& a, const Target& b) {
        return a.size.width() * a.size.height() < b.size.width() * b.size.height();
    });
    if (stage == areas.end()) {
        Steps(1);
        return true;
    }
    _pointer.Tap(stage->centre);
    return true;
}

bool Player::EndEpisode(const Screen& screen) {
    if (const Target* reward = screen.Button(QStringLiteral("Story/Episode_End_Take_Reward"))) {
        _pointer.Tap(reward->centre);
        return true;
    }
    const bool lastEpisode = screen.Button(QStringLiteral("Story/Episode_End_Open_Store")) != nullptr;
    if (lastEpisode || (_options.episodes > 0 && _episodesEnded >= _options.episodes)) {
        base::log::Info("[Autoplay] {} played to {}", _options.story.toStdString(),
                        lastEpisode ? "its end" : "the episodes asked");
        return false;
    }
    for (const char* next : {"Story/Episode_End_Next", "Story/Episode_End_Buy_Next"}) {
        if (const Target* button = screen.Button(QString::fromLatin1(next))) {
            _pointer.Tap(button->centre);
            return true;
        }
    }
    Steps(1);
    return true;
}

bool Player::EnterName(const Screen& screen) {
    // Some players keep the suggested name; the others type one of their own.
    static const char* const names[] = {"", "Robin", "Sam O'Neil", "Zoë"};
    const auto inputs = screen.Of(TargetKind::TextInput);
    const char* name = names[Draw(0, int(std::size(names)) - 1)];
    if (!inputs.empty() && *name != '\0') {
        _pointer.Tap(inputs.front().centre);
        _pointer.Type(QString::fromUtf8(name));
    }
    return Tap(screen, QStringLiteral("Story/Name_Input_Confirm"));
}

bool Player::Dress(const Screen& screen) {
    // A few looks drawn by the seed, then on with the story.
    std::vector<Target> looks;
    const QQuickItem* room = screen.ViewObject(QStringLiteral("dressing-room"));
    for (const Target& target : screen.Of(TargetKind::Button)) {
        if (target.Within(room) && target.name != QLatin1String("UI/Customization_Done")) {
            looks.push_back(target);
        }
    }
    if (_looksTried < 3 && !looks.empty()) {
        ++_looksTried;
        _pointer.Tap(looks[std::size_t(Draw(0, int(looks.size()) - 1))].centre);
        return true;
    }
    return Tap(screen, QStringLiteral("UI/Customization_Done"));
}

bool Player::BuyTickets(const Screen& screen) {
    // One purchase, then back to what asked for the tickets.
    const auto buttons = screen.Of(TargetKind::Button);
    if (_boughtTickets) {
        const auto close = std::find_if(buttons.begin(), buttons.end(),
                                        [](const Target& target) { return target.text == QStringLiteral("\u00d7"); });
        if (close != buttons.end()) {
            _pointer.Tap(close->centre);
            return true;
        }
    }
    // The store's prices are the buttons that show an amount of money.
    for (const Target& target : buttons) {
        if (target.text.contains(QRegularExpression(QStringLiteral("[0-9][.,][0-9]")))) {
            _boughtTickets = true;
            _pointer.Tap(target.centre);
            return true;
        }
    }
    Steps(1);
    return true;
}

bool Player::Tap(const Screen& screen, const QString& button) {
    if (const Target* target = screen.Button(button)) {
        _pointer.Tap(target->centre);
    } else {
        Steps(1);
    }
    return true;
}

bool Player::TapFirst(const Screen& screen) {
    const auto buttons = screen.Of(TargetKind::Button);
    if (buttons.empty()) {
        Steps(1);
    } else {
        _pointer.Tap(buttons.front().centre);
    }
    return true;
}

void Player::MonkeyMove(const Screen& screen) {
    const auto& targets = screen.Targets();
    const int roll = Draw(0, 99);
    if (roll < 45 && !targets.empty()) {
        const Target& target = targets[std::size_t(Draw(0, int(targets.size()) - 1))];
        if (target.kind == TargetKind::Scroll || target.kind == TargetKind::Slider) {
            const QPointF reach(Draw(-1, 1) * target.size.width() * 0.4, Draw(-1, 1) * target.size.height() * 0.4);
            _pointer.Drag(target.centre, target.centre + reach, Draw(2, 12));
        } else if (roll % 3 == 0) {
            _pointer.TouchTap(target.centre);
        } else {
            _pointer.Tap(target.centre);
        }
        if (target.kind == TargetKind::TextInput) {
            static const QString letters = QStringLiteral("abcXYZ 019 ñé<>&\"'%{0}\\");
            QString text;
            for (int length = Draw(0, 14); length > 0; --length) {
                text += letters[Draw(0, int(letters.size()) - 1)];
            }
            _pointer.Type(text);
            _pointer.Key(Draw(0, 1) == 0 ? Qt::Key_Return : Qt::Key_Backspace);
        }
    } else if (roll < 62) {
        _pointer.Tap(RandomPoint());
    } else if (roll < 70) {
        _pointer.DoubleTap(targets.empty() || Draw(0, 1) == 0 ? RandomPoint() : targets.front().centre);
    } else if (roll < 84) {
        _pointer.Drag(RandomPoint(), RandomPoint(), Draw(1, 16));
    } else if (roll < 90) {
        static const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace,
                                   Qt::Key_Tab,    Qt::Key_Space,  Qt::Key_A,    Qt::Key_Up};
        _pointer.Key(keys[Draw(0, int(std::size(keys)) - 1)]);
    } else {
        Steps(Draw(0, 4 * framesPerSecond));
    }
}

QPointF Player::RandomPoint() {
    return QPointF(Draw(0, _window.width() - 1), Draw(0, _window.height() - 1));
}

int Player::Draw(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

void Player::CheckBalances() {
    if (base::DurableFile::IsWriting()) {
        return;
    }
    const auto bytes = ReadFile(_launch.DataFolder() / profileFile);
    if (!bytes) {
        return;
    }
    try {
        const auto profile = protomodel::player::Profile::Decode(*bytes);
        for (const auto& [currency, amount] : profile.currencies) {
            if (amount < 0) {
                Fail("the saved balance of currency " + std::to_string(currency) + " is " + std::to_string(amount));
            }
        }
        if (profile.partTicketsAmount < 0) {
            Fail("the saved part tickets are " + std::to_string(profile.partTicketsAmount));
        }
    } catch (const std::exception& error) {
        Fail(std::string("the saved profile can't be read: ") + error.what());
    }
}

void Player::CheckTexts(const Screen& screen) {
    const QString& language = _launch.Terms().CurrentLanguage().code;
    if (!_rawTexts || language != _rawTextsLanguage) {
        try {
            _rawTexts = RawTextWatch::Load(_launch.ContentFolder(), language);
            _rawTextsLanguage = language;
        } catch (const std::exception& error) {
            Fail(std::string("the terms or the catalogue can't be read: ") + error.what());
            return;
        }
    }
    for (const QString& text : screen.Captions()) {
        const auto why = _rawTexts->Check(text);
        if (!why) {
            continue;
        }
        const std::string seen = "'" + text.toStdString() + "' (" + why->toStdString() + ", in " +
                                 language.toStdString() + ") on the screen '" + screen.Kind().toStdString() + "'";
        if (!_options.knownRawTexts.contains(text.trimmed())) {
            Fail("a text no player should see: " + seen);
            return;
        }
        if (!_knownRawReported.contains(screen.Kind() + QLatin1Char('\n') + text)) {
            _knownRawReported.insert(screen.Kind() + QLatin1Char('\n') + text);
            base::log::Warning("[Autoplay] known fault, a text no player should see: {}", seen);
        }
    }
}

bool Player::Fail(const std::string& why) {
    if (!_fault) {
        _fault = why;
    }
    return false;
}

} // namespace e2e
