#pragma once

// The program's exit codes, the same for every command, as the manual
// page's EXIT STATUS gives them. A signal ends it with 128 and the
// signal's number.
constexpr int ExitSuccess = 0;
// The work failed, or its document cannot be written.
constexpr int ExitFailure = 1;
// A usage error, or an input the command cannot take.
constexpr int ExitBadInput = 2;
// An answer scripts act on: check's machine is not ready, or compare
// --fail-if-slower found an OTHER slower than it allows.
constexpr int ExitNotReady = 3;
constexpr int ExitSlower = 3;
// The measurement's gates for CI, once its report is written: a run whose
// figure --fail-if-flagged judges was flagged, or that figure's runs
// varied by more than --fail-if-cv-above allows.
constexpr int ExitFlaggedRuns = 4;
constexpr int ExitTooSpread = 5;
