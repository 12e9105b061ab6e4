#pragma once

#include <QStringList>

namespace e2e {

/// Plays the sessions of the roads one after another, each in a process of its own over the same data folder: the
/// program runs itself with the arguments it was given and the session to play. The session that is to be killed
/// says when, and is killed then with SIGKILL; the status: 0 when every session passed.
int PlayRoadSessions(const char* program, const QStringList& arguments);

/// The line on which a session asks to be killed.
inline constexpr const char* killPointLine = "[roads] kill me now";

} // namespace e2e
