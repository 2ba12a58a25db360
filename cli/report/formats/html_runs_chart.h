#pragma once

#include <string>

struct Report;

// The runs in the order they were taken, warm-up runs faded, on an axis of
// equivalent MHz: a point a run, a diamond of its own colour for a flagged
// one with its reasons in its tooltip, each series' median as a line in
// the band of the spread the program promises, and where an interrupted
// measurement stopped. With the runs' table beside it.
std::string runsFigure(const Report &report);
