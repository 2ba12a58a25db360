#pragma once

#include <string>

struct Report;

// A measurement on all CPUs at once: each CPU's median at once, and with
// --alone its median alone beside it, each with a line from its lowest to
// its highest run; the CPUs of one core side by side under a bracket, and
// a CPU that lost 5 % or more at once marked in shape, colour and words.
// The CPUs go in panels of a few cores each, so that a machine of hundreds
// of CPUs is as wide as one of two. None without runs at once.
std::string coresFigure(const Report &report);
