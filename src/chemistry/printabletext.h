// Text from files and arguments made safe to print: no byte of it can steer a terminal.
#ifndef MOLSPIN_CHEMISTRY_PRINTABLETEXT_H
#define MOLSPIN_CHEMISTRY_PRINTABLETEXT_H

#include <string>

// Every control byte but tab (below 0x20, and 0x7F) written as an escape: "\n", "\r", else
// "\x1b" and the like; the C1 controls U+0080..U+009F, which some terminals obey in UTF-8, as
// their two bytes ("\xc2\x9b"). Every other byte is kept, backslashes too, so a second pass
// changes nothing.
std::string makeprintable(const std::string& text);

#endif
