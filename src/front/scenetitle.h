// The window's title while a molecule from a file shows, or while the next one is read.
#ifndef MOLSPIN_FRONT_SCENETITLE_H
#define MOLSPIN_FRONT_SCENETITLE_H

#include <string>

// "molspin-open - NAME (k/N)", k counted from 1; N is "?" while more molecules may follow. NAME
// is made printable: a title from a file cannot steer the window manager or a terminal.
std::string formatscenetitle(const std::string& name, int k, int nbknown, bool countknown);

// "molspin-open - reading NAME...", while the space bar waits for the next molecule of NAME.
std::string formatreadingtitle(const std::string& name);

#endif
