/*
 * Writes each life-cycle step of a probe, under its tag, to one list that all probes share, so
 * that tests can compare the order across objects. Frames are counted instead, and optional
 * callbacks let a test act from inside a frame or a destruction.
 */
#include "Probe.h"

namespace scene::testing {

QStringList& Probe::Log() {
    static QStringList log;
    return log;
}

Probe::~Probe() {
    Log() << tag + QStringLiteral(" deleted");
}

void Probe::OnCreated() {
    Log() << tag + QStringLiteral(" created");
}
void Probe::OnEnabled() {
    Log() << tag + QStringLiteral(" enabled");
}
void Probe::OnStarted() {
    Log() << tag + QStringLiteral(" started");
}
void Probe::OnFrame(Seconds) {
    ++frames;
    if (onFrame) {
        onFrame();
    }
}
void Probe::OnDisabled() {
    Log() << tag + QStringLiteral(" disabled");
}
void Probe::OnDestroyed() {
    Log() << tag + QStringLiteral(" destroyed");
    if (onDestroyed) {
        onDestroyed();
    }
}

} // namespace scene::testing
