/*
 * Returns the host name from gethostname, or an empty string when the call fails.
 */
#include "cli/machine/host_name.h"

#include <unistd.h>

#include <climits>

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    // Passing one byte less than the zeroed buffer keeps a final zero even if the name is cut
    // short.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}
