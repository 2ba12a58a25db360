#pragma once

#include <string>

// The machine's host name, empty when it has none.
std::string hostName();
