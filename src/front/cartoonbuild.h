// A scene's cartoon, built once from its record: the polymer chains' ribbons and what stays atoms.
#ifndef MOLSPIN_FRONT_CARTOONBUILD_H
#define MOLSPIN_FRONT_CARTOONBUILD_H

#include "front/scenerecord.h"
#include "render/cartoonmodel.h"

// Each chain's trace through its Cα or P atoms, with the peptide planes' O (a nucleotide's C4')
// as guides, sampled and sectioned at every level of detail; coloured by secondary structure.
// Atoms of no polymer residue, and the bonds between two of them, stay shown. A record with no
// chain gives a model with no ribbon (anchor -1) and every atom shown.
cartoonmodel buildcartoon(const scenerecord& record);

#endif
