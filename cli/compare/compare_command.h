#pragma once

#include <optional>
#include <vector>

#include "cli/command_line/subcommand.h"
#include "cli/compare/compared_pair.h"
#include "cli/compare/formats/comparison_format.h"

// skoroschet-cli compare BASE.json OTHER.json [MORE.json …]: each OTHER
// against BASE. Exits 0 whatever the verdict, 2 for bad input, 3 when
// --fail-if-slower finds an OTHER slower by more than it allows, 1 when
// the result cannot be written.
class CompareCommand final : public Subcommand {
public:
    // standardInputClosed: as holdClosedStandardStreams() found it.
    explicit CompareCommand(bool standardInputClosed) : standardInputClosed(standardInputClosed) {}

    QString name() const override { return QStringLiteral("compare"); }
    QString summary() const override;
    QString mainHelpLine() const override;
    std::vector<OptionSpec> options() const override;
    std::vector<PositionalSpec> positionals() const override;
    void readOptions(const CommandLine &command) override;
    int run(Console &console) override;

private:
    const bool standardInputClosed;
    std::vector<QString> files;
    bool allRuns = false;
    bool mixedModes = false;  // reports of different modes compared CPU by CPU
    FigureChoice figure = FigureChoice::Auto;
    const ComparisonFormat *format = nullptr;
    std::optional<std::string> output;  // the file's name, as bytes
    std::optional<double> failIfSlowerPercent;
};
