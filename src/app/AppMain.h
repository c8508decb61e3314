#pragma once

// The real app: wires the platform services, loads the presenter and starts.
// Options: --service-url URL (a service other than the build-time one),
// --self-test (walk every screen offscreen, fail on any QML warning),
// --splash-ms N (the splash's minimum time; default 5000).
int mykuveroMain(int argc, char *argv[]);
