#include "RoadsDriver.h"

#include "AutoplayOptions.h"
#include "base/Log.h"

#include <QElapsedTimer>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace e2e {
namespace {

/// Each session starts a day and an hour after the one before, so that the free ticket is due in each; the one that
/// runs out of tickets starts on the same day as the one before, when none is.
constexpr int hoursBetweenSessions = 25;

/// What became of one session's process.
struct SessionEnd {
    bool killed = false; ///< by the driver, at its kill point
    int status = 0;      ///< the exit status, when it exited
    bool exited = false;
};

SessionEnd RunSession(const char* program, const QStringList& arguments) {
    std::vector<std::string> words{program};
    for (const QString& argument : arguments) {
        words.push_back(argument.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return {};
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    SessionEnd end;
    // The session's own output passes through; its kill point is the driver's to act on.
    FILE* output = fdopen(pipeEnds[0], "r");
    std::array<char, 4096> line{};
    while (child > 0 && output != nullptr && std::fgets(line.data(), int(line.size()), output) != nullptr) {
        if (std::string(line.data()).rfind(killPointLine, 0) == 0) {
            kill(child, SIGKILL);
            end.killed = true;
            break;
        }
        std::fputs(line.data(), stdout);
    }
    if (output != nullptr) {
        std::fclose(output);
    }
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    end.exited = child > 0 && WIFEXITED(status);
    end.status = end.exited ? WEXITSTATUS(status) : 1;
    end.killed = end.killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return end;
}

} // namespace

int PlayRoadSessions(const char* program, const QStringList& arguments) {
    QElapsedTimer all;
    all.start();
    int hours = -hoursBetweenSessions;
    for (const QString& session : RoadSessions()) {
        hours += session == QLatin1String("out-of-tickets") ? 0 : hoursBetweenSessions;
        QElapsedTimer took;
        took.start();
        base::log::Info("[Autoplay] roads: the {} session, the clock {} hours ahead", session.toStdString(), hours);
        const SessionEnd end =
            RunSession(program, QStringList(arguments) << QStringLiteral("--roads-session") << session
                                                       << QStringLiteral("--clock-ahead") << QString::number(hours));
        const bool toBeKilled = session == QLatin1String("killed");
        if (toBeKilled ? !end.killed : !end.exited || end.status != 0) {
            base::log::Error("[Autoplay] roads: the {} session {}", session.toStdString(),
                             toBeKilled && end.exited && end.status == 0 ? "ended before its kill point"
                                                                         : "failed (see above)");
            return 1;
        }
        base::log::Info("[Autoplay] roads: the {} session {} in {:.1f} s", session.toStdString(),
                        toBeKilled ? "was killed mid-road" : "passed", double(took.elapsed()) / 1000.0);
    }
    base::log::Info("[Autoplay] roads: every session passed in {:.1f} s", double(all.elapsed()) / 1000.0);
    return 0;
}

} // namespace e2e
