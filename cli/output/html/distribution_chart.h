#pragma once

#include <optional>
#include <string>
#include <vector>

// One row of a distribution chart: a sample of figures (equivalent MHz),
// each drawn as a point of a strip, with a box of its quartiles under it.
struct LabelledSample {
    std::string label;            // above the row: "golden-host (base.json)"
    std::vector<double> figures;  // one a run
    std::vector<bool> flagged;    // by run: drawn as a diamond of its own colour
    std::vector<std::string> tooltips;
    // The median's interval, drawn as a bar across the box.
    std::optional<std::pair<double, double>> medianInterval;
};

// The strip and box of each sample, one row each, on one axis in
// equivalent MHz; with the same figures in a table beside it.
std::string distributionFigure(const std::vector<LabelledSample> &samples, const std::string &title,
                               const std::string &caption);
