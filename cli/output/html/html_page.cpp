/*
 * Builds the single HTML page that the charts and tables are placed in. The style sheet is a
 * constant string set inline: colours are CSS custom properties under :root, redefined for a dark
 * scheme when the screen prefers one, and the SVG classes the chart code emits, such as point,
 * flagged, box, whisker and interval-area, take their colours from those same properties, as the
 * legend keys do. A print block turns each figure's flex row into a column so that tall charts run
 * over pages, stops tables from scrolling, and sends wide-table elements to a landscape A4 page. A
 * class renamed in the chart code needs the same change here, or its marks lose their style.
 */
#include "cli/output/html/html_page.h"

#include "cli/output/html/html_text.h"
#include "cli/words/words.h"

namespace {

// Colours by role, each text colour at a contrast of 4.5:1 or more with
// every background it is set on, in both schemes. The charts' marks take
// the same roles as the legend and the tables.
const char Style[] = R"css(
:root {
  color-scheme: light dark;
  --page: #ffffff; --panel: #f3f4f6; --text: #1b1d21; --muted: #4d525b; --rule: #c9ccd1; --grid: #e3e5e8;
  --run: #1f5aa6; --flagged: #b4261c; --warmup: #6b7280; --band: #dbe7f6; --interval: #1f5aa6;
  --fastest: #1d6b3a; --slower: #b4261c; --zero: #1b1d21; --box: #e9edf3; --alone: #7a3fa8;
}
@media screen and (prefers-color-scheme: dark) {
  :root {
    --page: #121417; --panel: #1d2025; --text: #e7e9ec; --muted: #b3b8c0; --rule: #41464e; --grid: #2c3036;
    --run: #7fb0ff; --flagged: #ff8f85; --warmup: #9aa1ab; --band: #1f2d42; --interval: #7fb0ff;
    --fastest: #6fd49a; --slower: #ff8f85; --zero: #e7e9ec; --box: #262b33; --alone: #d0a8f5;
  }
}
html { background: var(--page); color: var(--text); }
body { font: 15px/1.45 system-ui, "DejaVu Sans", "Liberation Sans", sans-serif; max-width: 100rem; margin: 0 auto;
       padding: 1rem 1.25rem 3rem; background: var(--page); color: var(--text); }
/* Lines of text no longer than read well, beside tables as wide as the window. */
p, ul, figcaption, h1 { max-width: 64rem; }
h1 { font-size: 1.5rem; margin: 0.5rem 0 0.25rem; overflow-wrap: anywhere; }
h2 { font-size: 1.15rem; margin: 2rem 0 0.5rem; border-bottom: 1px solid var(--rule); }
p, li { overflow-wrap: anywhere; }
.lead { color: var(--muted); margin-top: 0; }
.alert { color: var(--flagged); font-weight: 600; }
figure { margin: 1rem 0; display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
figure > svg { flex: 3 1 34rem; max-width: 100%; height: auto; }
figure > .numbers { flex: 1 1 12rem; min-width: 0; }
/* A chart of many CPUs is a column of panels, each as wide as one chart. */
figure > .panels { flex: 3 1 34rem; min-width: 0; }
.panels > svg { display: block; width: 100%; height: auto; }
figure > .numbers.wide { flex-basis: 100%; }
figcaption { flex-basis: 100%; color: var(--muted); font-size: 0.9rem; }
table { border-collapse: collapse; margin: 0.5rem 0; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: 600; padding: 0.25rem 0; }
.wide-table table { font-size: 0.8rem; }
.wide-table th, .wide-table td { padding: 0.2rem 0.3rem; }
th, td { padding: 0.2rem 0.6rem; border-bottom: 1px solid var(--rule); text-align: left; vertical-align: top; }
/* Headings and cells break between words only. */
th, td { overflow-wrap: normal; word-break: normal; hyphens: manual; }
thead th { background: var(--panel); }
th[scope=row] { font-weight: normal; color: var(--text); background: var(--panel); }
.num { text-align: right; }
tr.flagged td { color: var(--flagged); }
.scroll { overflow-x: auto; max-width: 100%; }
details > summary { cursor: pointer; margin: 0.5rem 0; }
.legend { display: flex; flex-wrap: wrap; gap: 0.4rem 1.2rem; font-size: 0.9rem; margin: 0; padding: 0;
          list-style: none; }
.legend li::before { content: ""; display: inline-block; width: 0.8rem; height: 0.8rem; margin-right: 0.35rem;
                     vertical-align: -0.1rem; border-radius: 50%; background: var(--run); }
.legend .key-flagged::before { background: var(--flagged); border-radius: 0; transform: rotate(45deg) scale(0.8); }
.legend .key-warmup::before { background: var(--warmup); opacity: 0.45; }
.legend .key-median::before { height: 0.2rem; border-radius: 0; vertical-align: 0.2rem; background: var(--run); }
.legend .key-band::before { border-radius: 0; background: var(--band); }
.legend .key-interval::before { border-radius: 0; width: 0.25rem; background: var(--interval); }
.legend .key-fastest::before { background: var(--fastest); border-radius: 0; }
.legend .key-slower::before { background: var(--slower); border-radius: 0; transform: rotate(45deg) scale(0.8); }
.legend .key-cpu-time::before { background: var(--fastest); border-radius: 0; }
.legend .key-alone::before { background: var(--alone); border-radius: 0; transform: scale(0.8); }
.legend .key-lost::before { background: var(--slower); border-radius: 0; transform: rotate(45deg) scale(0.8); }
.legend .key-range::before { border-radius: 0; width: 0.2rem; background: var(--muted); }
.legend .key-core::before { border-radius: 0; background: var(--box); border: 2px solid var(--text);
                            border-top: none; }
svg text { fill: var(--muted); font-size: 12px; font-family: inherit; }
svg .label { fill: var(--text); }
svg .frame { fill: none; stroke: var(--rule); }
svg .grid { stroke: var(--grid); }
svg .band { fill: var(--band); }
svg .median { stroke: var(--run); stroke-width: 1.5; }
svg .run, svg .point, svg .cpu-median, svg .ratio { fill: var(--run); }
svg .cpu-time { fill: var(--fastest); }
svg .flagged { fill: var(--flagged); }
svg .warmup { fill: var(--warmup); opacity: 0.45; }
svg .box { fill: var(--box); stroke: var(--text); }
svg .whisker, svg .box-median { stroke: var(--text); stroke-width: 1.5; }
svg .interval { stroke: var(--interval); stroke-width: 2.5; }
svg .interval-area { fill: var(--interval); opacity: 0.25; }
svg .fastest { fill: var(--fastest); }
svg .slower { fill: var(--slower); }
svg text.fastest { fill: var(--fastest); }
svg text.slower { fill: var(--slower); }
svg .zero { stroke: var(--zero); stroke-width: 1.5; }
svg line.interruption { stroke: var(--flagged); stroke-dasharray: 4 3; stroke-width: 1.5; }
svg text.interruption { fill: var(--flagged); }
svg .not-taken { fill: var(--panel); }
svg .at-once-median { fill: var(--run); }
svg .alone-median { fill: var(--alone); }
svg .at-once-median.lost { fill: var(--slower); }
svg .at-once-range { stroke: var(--run); stroke-width: 1.5; }
svg .alone-range { stroke: var(--alone); stroke-width: 1.5; }
svg .core-band { fill: var(--box); }
svg .core-bracket { fill: none; stroke: var(--text); stroke-width: 1.5; }
svg text.lost { fill: var(--slower); font-weight: 600; }
@page { size: A4; margin: 14mm; }
@page wide { size: A4 landscape; margin: 12mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  p, ul, figcaption, h1 { max-width: none; }
  figure { break-inside: avoid; }
  /* On paper a figure is a column: a chart taller than a page, of hundreds
     of CPUs, goes on over pages, which a flex box's lines do not. */
  figure { display: block; }
  figure > * + * { margin-top: 1rem; }
  figure > svg { display: block; width: 100%; height: auto; }
  /* A column of panels goes on over pages, a panel whole on one. */
  figure.paneled { break-inside: auto; }
  .panels > svg { break-inside: avoid; }
  h2, caption { break-after: avoid; }
  tr { break-inside: avoid; }
  /* Nothing scrolls on paper: the tables of a column a figure go across a
     page of their own, in small print. */
  .scroll { overflow: visible; }
  .wide-table { page: wide; }
  .scroll table { font-size: 7pt; }
  th, td, .wide-table th, .wide-table td { padding: 0.1rem 0.25rem; }
}
)css";

}  // namespace

// Wraps the body in a complete document: doctype, an html element with its lang attribute, and a
// head holding a UTF-8 charset, a viewport that sizes the page to the device, the meta that offers
// both colour schemes, the escaped title and the inline style. The body is inserted as given, so
// any text in it must already be escaped by whoever built it, as element and htmlTable do for
// theirs.
std::string htmlPage(const std::string &title, const std::string &body)
{
    // The language the page's words came in: a translation gives its own.
    const std::string language = words("HtmlReport", "en", "the language of the page, as its lang attribute names it");
    // The language code comes from the words catalogue, where a translation can supply its own,
    // and it sits inside a quoted attribute. It is escaped because a quote or angle bracket in it
    // would otherwise end the attribute or the tag early. Style is inserted unchanged between the
    // style tags.
    return "<!DOCTYPE html>\n<html lang=\"" + escapedHtml(language) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"color-scheme\" content=\"light dark\">\n" +
           element("title", title) + "\n<style>" + Style + "</style>\n</head>\n<body>\n" + body + "</body>\n</html>\n";
}
