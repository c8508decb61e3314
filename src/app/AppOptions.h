#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

// The app's command line, in one list that --help prints in full.
struct AppOptions
{
    AppOptions();
    // Adds the options, --help, --version and the description to a parser.
    void addTo(QCommandLineParser &parser) const;

    QCommandLineOption serviceUrl;
    QCommandLineOption selfTest;
    QCommandLineOption splashMs;
    QCommandLineOption screenshots;
    QCommandLineOption automationPort;
    QCommandLineOption firstFrame;

    // Answers --help and --version before anything of the GUI starts, so they
    // work on a machine with no display and open no window. Returns the exit
    // code, or -1 when the app is to start.
    static int answerWithoutWindow(int argc, char *argv[]);
};
