// Lengths of UTF-8 text in characters, as the library's font draws them, not in bytes.
#ifndef MOLSPIN_FRONT_UTF8TEXT_H
#define MOLSPIN_FRONT_UTF8TEXT_H

#include <string>

// Characters of the text: the bytes that start one.
int countcharacters(const std::string& text);

// The first n characters.
std::string cutcharacters(const std::string& text, int n);

#endif
