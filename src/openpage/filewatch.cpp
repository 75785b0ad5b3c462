// The page's files are copies the page was handed: none is ever saved again while it shows.
#include "front/filewatch.h"

filewatch::filewatch() {}

filewatch::~filewatch() {}

void filewatch::watch(const std::string&) {}

std::string filewatch::watchname(const std::string& path) { return path; }

std::vector<std::string> filewatch::takechanged() { return {}; }
