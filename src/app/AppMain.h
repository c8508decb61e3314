#pragma once

// The real app: wires the platform services, loads the presenter and starts.
// Options: see AppOptions (--help prints them); --help and --version answer
// before any GUI starts.
int mykuveroMain(int argc, char *argv[]);
