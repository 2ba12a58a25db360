#pragma once

#include <string>
#include <vector>

#include "cli/check/formats/check_format.h"
#include "cli/output/markup_document.h"

// What check's answers for people hold, whatever they are written in.

// "CPU 1: ready for a measurement", or not ready.
std::string verdictSentence(const CheckAnswer &answer);
// The line before the busiest processes, or the one that says none used
// CPU time.
std::string processesLead(const MachineLook &look);
// The busiest processes, a row each: pid, command, user and share of a
// CPU in percent.
MarkupTable processesTable(const MachineLook &look);
// What the look read of the machine, as name and value: load, governor,
// boost, power supply, throttling, hypervisor, SMT siblings, isolated CPUs.
MarkupTable readingsTable(const MachineLook &look);
// The findings in the reader's language: those that block, or the others.
std::vector<std::string> shownFindings(const std::vector<Finding> &findings, bool blocking);

// The whole answer in a markup language: the verdict, the processes, the
// readings, what to do first and what is worth knowing.
MarkupDocument checkMarkup(const CheckAnswer &answer);
