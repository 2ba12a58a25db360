// check's answer for people: the verdict, what was seen, and what to do.
#include "cli/check/formats/check_format.h"
#include "cli/check/formats/check_markup.h"

#include "cli/output/number_text.h"
#include "cli/output/outside_text.h"
#include "cli/output/text_table.h"
#include "cli/words/words.h"

namespace {

// The findings name processes, which may hold any character.
std::vector<std::string> shown(std::vector<std::string> findings)
{
    // Each finding goes through terminalText, so a process name holding control characters cannot
    // move the cursor or forge a line on the reader's terminal.
    for (std::string &finding : findings)
        finding = terminalText(finding);
    return findings;
}

std::string processesText(const MachineLook &look)
{
    // With no busy process there is no table at all, only the lead line saying none used CPU time.
    if (look.busiest.empty())
        return processesLead(look) + "\n";
    const MarkupTable table = processesTable(look);
    // The headings go in as an ordinary first row, so alignedTable pads them to the same columns
    // as the data rows, separated by two blanks.
    std::vector<std::vector<std::string>> rows = {table.headings};
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    return processesLead(look) + "\n" + alignedTable(rows, "  ");
}

std::string readingsText(const MachineLook &look)
{
    std::string text;
    for (const std::vector<std::string> &row : readingsTable(look).rows)
        text += row[0] + ": " + terminalText(row[1]) + "\n";
    return text;
}

class CheckText final : public CheckFormat {
public:
    const char *name() const override { return "text"; }
    bool isText() const override { return true; }
    const char *extension() const override { return ".txt"; }
    std::string document(const CheckAnswer &answer) const override
    {
        std::string text = verdictSentence(answer) + "\n" + processesText(answer.look) + readingsText(answer.look);
        // The first list is written only when some finding blocks, and holds just those; the
        // second holds the rest and is written only if there are any.
        if (!readyFor(answer.findings))
            text += headedList(words("Check", "what to do first:"), shown(shownFindings(answer.findings, true)));
        if (const std::vector<std::string> notes = shownFindings(answer.findings, false); !notes.empty())
            text += headedList(words("Check", "worth knowing:"), shown(notes));
        return text;
    }
};

}  // namespace

const CheckFormat &checkTextFormat()
{
    // A function-local static built once on the first call, so every caller gets the same format
    // object.
    static const CheckText format;
    return format;
}
