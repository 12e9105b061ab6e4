#pragma once

#include "AutoplayOptions.h"
#include "ErrorWatch.h"
#include "Pointer.h"
#include "RawTextWatch.h"
#include "Screen.h"

#include <QElapsedTimer>
#include <QSet>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace app {
class Launch;
}

namespace e2e {

class DrawWhenLooked;

/// Plays the running game as a player would, on a clock that it steps itself: it only looks at what is on the
/// window and only acts through input events. It stops at the first fault it sees.
class Player {
public:
    Player(app::Launch& launch, AutoplayOptions options);
    ~Player();

    /// Plays what the options ask; the status to end the program with: 0 when no fault showed.
    int Run();

private:
    /// Draws the window and reads what it shows.
    Screen Read();
    /// Runs one frame of the game: its input and its clock.
    void Step();
    /// Lets the files being read, decoded, compiled or written finish and hand over their results, so that they
    /// land on the same frame in every run of a seed.
    void AwaitBackgroundWork();
    void Draw();
    void Steps(int frames);
    /// Steps until what shows stops changing, for at most the given frames; what shows then.
    Screen Settle(int frames);
    /// Reads the window, saves a picture of a kind of screen not met before, and checks the saved balances.
    Screen Look();

    bool WaitForFirstScreen();
    bool PlayStory();
    /// The session of the roads that the options name; defined beside the roads themselves.
    bool PlayRoads();
    bool PlayMonkey();
    /// Whether the screen changes by itself or when one of its targets is tapped.
    bool CanLeave(const Screen& screen);

    /// One move of the story's player on the screen shown; false when the story is over as asked.
    bool StoryMove(const Screen& screen);
    bool ChooseStory(const Screen& screen);
    bool ShowStoryInMenu(const Screen& screen);
    bool PlayLine(const Screen& screen);
    bool EndEpisode(const Screen& screen);
    bool BuyTickets(const Screen& screen);
    bool Dress(const Screen& screen);
    bool EnterName(const Screen& screen);
    /// Taps the named button when it shows, else waits a frame.
    bool Tap(const Screen& screen, const QString& button);
    bool TapFirst(const Screen& screen);
    void MonkeyMove(const Screen& screen);
    QPointF RandomPoint();
    int Draw(int low, int high);

    // The roads: each takes one way a player gets or spends something and checks the saved profile after it.
    struct Holdings;
    struct Grant;
    std::optional<Holdings> Saved();
    void NoteSessionStart();
    bool Road(const std::string& name, const std::function<bool(Grant&)>& take);
    bool CheckGrant(const std::string& name, const Holdings& before, const Holdings& after, const Grant& grant);
    /// Steps until the predicate holds on what shows, for at most the given frames.
    std::optional<Screen> Until(const std::function<bool(const Screen&)>& shows, int frames);
    /// Taps the first button that `wanted` picks, scrolling the list inside `list` (or the frontmost list) to find
    /// it; false when no scrolling shows it.
    bool TapFinding(const std::function<bool(const Target&)>& wanted, const QString& list = {});
    bool TapNamed(const QString& name, const QString& list = {});
    bool WatchAd();
    /// Says yes to the confirmation of a purchase for popcorn or tickets, when one comes.
    void ConfirmIfAsked();
    bool BuyInStore();
    bool BackToMenu();
    /// Plays the story on until `stop` holds on what shows or the story asks for something it can't answer.
    std::optional<Screen> PlayStoryUntil(const std::function<bool(const Screen&)>& stop, int movesAtMost);
    bool FirstSession();
    bool MenuRoads();
    /// Where a session's story roads begin.
    enum class StoryFrom {
        Choice, ///< the first session's story choice: the first episode, left once mid-way and continued
        Menu,   ///< a later session's menu: the story continued where it was left
    };
    /// The way on from an episode's end, once its reward is taken.
    enum class WayOn {
        Ticket, ///< a ticket for the next episode, first bought in "More tickets" when there is none
        Replay, ///< the episode played again from its start, then left
        Leave,  ///< back to the menu from the end card
    };
    bool StoryRoads(StoryFrom from, WayOn wayOn);
    bool EpisodeEndRoads(bool doubled, WayOn wayOn);
    /// The profile as a player's who has spent every ticket elsewhere, written before the game reads it.
    void SpendEveryTicketBeforeTheStart();
    bool LanguageRoad();
    bool KilledSession();
    std::string RoadFault(const std::string& road, const std::string& why) const;

    void SaveShot(const QString& kind);
    void CheckBalances();
    /// Fails on a text that no player should see, read against the terms of the language now shown.
    void CheckTexts(const Screen& screen);
    bool Fail(const std::string& why);

    app::Launch& _launch;
    AutoplayOptions _options;
    QQuickWindow& _window;
    std::unique_ptr<DrawWhenLooked> _drawing;
    Pointer _pointer;
    ErrorWatch _errors;
    std::mt19937_64 _random;
    QSet<QString> _kindsMet;
    QSet<QString> _shotsPending;
    std::shared_ptr<Holdings> _sessionStart; ///< with roads: what the saved profile held before the game ran
    std::optional<RawTextWatch> _rawTexts;
    QString _rawTextsLanguage;       ///< the language `_rawTexts` reads
    QSet<QString> _knownRawReported; ///< each known raw text is reported once a kind of screen
    std::optional<std::string> _fault;
    std::ofstream _trace;
    std::size_t _tracedFingerprint = 0; ///< of the last look spelled out in the trace
    QString _tracedHidden;              ///< the last hidden state written to the trace
    int _episodesEnded = 0;
    QString _previousKind;
    int _menuSwipes = 0;
    int _choiceSwipes = 0;
    int _looksTried = 0;
    bool _boughtTickets = false;
    std::uint64_t _frames = 0;
    std::uint64_t _looks = 0;
    qint64 _lookTime = 0;
    QElapsedTimer _runTime;
    int _moves = 0;
};

} // namespace e2e
