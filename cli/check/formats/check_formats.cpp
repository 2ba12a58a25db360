#include "cli/check/formats/check_format.h"

// Each format's file gives its one instance; a format is added here.
const CheckFormat &checkTextFormat();
const CheckFormat &checkJsonFormat();

const std::vector<const CheckFormat *> &checkFormats()
{
    static const std::vector<const CheckFormat *> formats = {&checkTextFormat(), &checkJsonFormat()};
    return formats;
}

const CheckFormat *checkFormatNamed(const std::string &name)
{
    return formatNamed(checkFormats(), name);
}
