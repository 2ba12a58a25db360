#pragma once

#include <string>

// A whole HTML document that stands alone: its style inline, light and
// dark by the reader's preference, a print style for A4, and nothing it
// fetches, no script. The title is text, escaped here; the body is HTML.
std::string htmlPage(const std::string &title, const std::string &body);
