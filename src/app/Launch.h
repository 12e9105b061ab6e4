#pragma once

#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/Options.h"

#include <QGuiApplication>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace localization {
class LocalizationManager;
}

namespace app {

/// A content folder whose manifest or terms can't be used, naming the file at fault.
class ContentFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The command line's arguments after the program's name.
QStringList Arguments(int argc, char* argv[]);

/// Reads the game's options: the options, or the status to end with at once (after printing the help or the
/// reason the command line can't be used, under the program's name).
std::variant<Options, int> ReadOptions(const char* program, const QStringList& arguments, const QString& help);

/// Makes the application object with the graphics that the window needs, starts reading the system's fonts, and
/// makes the game's types known to the templates.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char* argv[]);

/// One run of the game as the program makes it: the window over the content folder, the terms and assets, the
/// platform under the data folder and the game on it. The game and its automatic player start through here, so
/// they start the very same way; what drives the frame clock is left to each.
class Launch {
public:
    /// Makes the window and everything the game stands on, drawing on the sources given and on the system's
    /// for the rest; the application object must exist. Takes the data folder first, and throws DataFolderInUse,
    /// having touched nothing, when another run holds it; throws ContentFolderError when the content's manifest or
    /// terms can't be used.
    explicit Launch(const Options& options, Sources sources = {});
    ~Launch();

    /// The launch, or none once the log has said why the content folder can't be used: the program then ends
    /// with a failure instead of a window that could only stay blank.
    static std::unique_ptr<Launch> Open(const Options& options, Sources sources = {});
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    scene::Window& Window() { return *_window; }
    Game& GetGame() { return _game; }
    localization::LocalizationManager& Terms() { return *_terms; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    const QString& ContentFolder() const { return _contentFolder; }

    /// Starts the game, which shows the window once the start-up screen is on it; its screens come as the frame
    /// clock advances.
    void Start();

private:
    QString _contentFolder;
    std::filesystem::path _dataFolder;
    std::unique_ptr<DataFolderLock> _lock; // before everything that reads or writes the folder, gone after it
    std::unique_ptr<scene::Window> _window;
    std::shared_ptr<localization::LocalizationManager> _terms;
    Game _game; // last, so that it goes before the window and the terms its screens stand on
};

/// Makes SIGTERM end the program as closing its window does: through the event loop, so that writes can finish.
void QuitOnTermination(QObject& owner);

/// Lets the saves under way reach the disk once the game's loop has ended; answers the status to end with.
int FinishRun(int status);

} // namespace app
