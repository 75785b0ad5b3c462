// The title names the molecule and where it stands among the molecules read.
#include "front/scenetitle.h"

#include "chemistry/printabletext.h"

std::string formatscenetitle(const std::string& name, int k, int nbknown, bool countknown) {
  return "molspin-open - " + makeprintable(name) + " (" + std::to_string(k) + "/" +
         (countknown ? std::to_string(nbknown) : std::string("?")) + ")";
}

std::string formatreadingtitle(const std::string& name) {
  return "molspin-open - reading " + name + "...";
}
