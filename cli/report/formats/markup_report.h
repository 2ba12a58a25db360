#pragma once

#include "cli/output/markup_document.h"

struct Report;

// The report as a markup language writes it, ready to paste into an
// issue tracker or a page: a heading with the host, the times and the
// runs, the runs, the figures of each CPU, the sparkline, the summary, the
// conditions and the warnings. Its words are in context "MarkdownReport",
// for Markdown was the first to write it.
MarkupDocument markupReport(const Report &report);
