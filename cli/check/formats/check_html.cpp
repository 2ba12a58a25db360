// check's answer as one HTML file that stands alone, of the same pieces as
// its Markdown and AsciiDoc.
#include "cli/check/formats/check_format.h"
#include "cli/check/formats/check_markup.h"
#include "cli/output/html/html_page.h"
#include "cli/output/html/html_text.h"
#include "cli/words/words.h"

namespace {

// A heading paragraph followed by the findings as a list.
std::string findingsHtml(const std::string &heading, const std::vector<std::string> &findings)
{
    return element("p", heading) + "\n" + itemList(findings, "");
}

class CheckHtml final : public CheckFormat {
public:
    const char *name() const override { return "html"; }
    const char *extension() const override { return ".html"; }

    // Builds the same sequence as checkMarkup: verdict heading, lead paragraph, the processes
    // table only when there are processes, the readings table, then the findings lists, wrapped in
    // a page titled with the verdict.
    std::string document(const CheckAnswer &answer) const override
    {
        const MachineLook &look = answer.look;
        const std::string verdict = verdictSentence(answer);
        std::string body = element("h1", verdict) + "\n" + element("p", processesLead(look), "lead") + "\n";
        if (!look.busiest.empty())
            body += htmlTable(processesTable(look));
        body += htmlTable(readingsTable(look));
        // The blocking list appears only when not ready; the notes only when there are any.
        if (!readyFor(answer.findings))
            body += findingsHtml(words("Check", "what to do first:"), shownFindings(answer.findings, true));
        if (const std::vector<std::string> notes = shownFindings(answer.findings, false); !notes.empty())
            body += findingsHtml(words("Check", "worth knowing:"), notes);
        return htmlPage(verdict, body);
    }
};

}  // namespace

const CheckFormat &checkHtmlFormat()
{
    // One instance, constructed on first call and kept for the program's life.
    static const CheckHtml format;
    return format;
}
