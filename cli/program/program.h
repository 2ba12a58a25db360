#pragma once

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/report/report_assembly.h"
#include "cli/machine/run_evidence.h"
#include "core/run_clock.h"

// What the program measures with: the machine's own clock and /proc and
// /sys, or stand-ins for them in tests.
struct ProgramEnvironment {
    bool standardOutputClosed = false;  // at the start, as standardOutputWasClosed() tells
    std::string root = "/";
    std::function<std::unique_ptr<RunClock>()> makeClock = [] { return std::make_unique<SystemRunClock>(); };
    std::function<std::unique_ptr<EvidenceReader>(const std::string &root)> makeEvidence = [](const std::string &root) {
        return std::make_unique<EvidenceReader>(root);
    };
    std::function<std::string()> hostName = [] { return ::hostName(); };
};

// The whole program: parse the command line, measure, report; returns the
// exit code. blockedSignals are those that blockProgramSignals() blocked
// before any thread started.
int runProgram(const std::vector<std::string> &rawArguments, const ProgramEnvironment &environment,
               const sigset_t &blockedSignals);

// The program's start for a main(): holds a closed standard output, sets the
// extended precision, blocks the signals before any thread starts, makes
// the Qt Core application and takes decimal points whatever the locale,
// then runs the program in the environment.
int programMain(int argc, char **argv, ProgramEnvironment environment);
