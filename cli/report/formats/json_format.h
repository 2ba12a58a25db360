#pragma once

// The version of the JSON report's layout. Keys may be added; one is never
// given another meaning. This changes only if one must.
constexpr int JsonReportLayout = 1;
