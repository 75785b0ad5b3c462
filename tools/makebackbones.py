#!/usr/bin/env python3
# Writes the cartoon fixtures of tests/fixtures/molecules from ideal geometry: peptides built from
# their backbone dihedral angles, a DNA double strand from a fibre-like helix.
import math
import os
import sys

# Bond lengths (angstrom) and angles (degrees) of an ideal peptide backbone.
NCA, CAC, CN, CO, CACB = 1.458, 1.525, 1.329, 1.231, 1.530
ANGNCAC, ANGCACN, ANGCNCA, ANGCACO, ANGCB = 111.2, 116.2, 121.7, 120.5, 110.5


def sub(a, b): return [a[i] - b[i] for i in range(3)]
def add(a, b): return [a[i] + b[i] for i in range(3)]
def scale(a, s): return [x * s for x in a]
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def norm(a): return scale(a, 1 / math.sqrt(sum(x * x for x in a)))


def place(a, b, c, length, angle, torsion):
    """The point d with |cd| = length, angle bcd and dihedral abcd, in degrees."""
    angle, torsion = math.radians(angle), math.radians(torsion)
    bc = norm(sub(c, b))
    n = norm(cross(sub(b, a), bc))
    m = cross(n, bc)
    d2 = [-length * math.cos(angle), length * math.sin(angle) * math.cos(torsion),
          length * math.sin(angle) * math.sin(torsion)]
    return add(c, add(scale(bc, d2[0]), add(scale(m, d2[1]), scale(n, d2[2]))))


def peptide(dihedrals):
    """Residues of N, CA, C, O, CB (alanines; glycine where phi is positive) from (phi, psi)."""
    n, ca = [0.0, 0.0, 0.0], [NCA, 0.0, 0.0]
    c = place([0.0, 1.0, 0.0], n, ca, CAC, ANGNCAC, -60.0)
    residues = []
    for k, (phi, psi) in enumerate(dihedrals):
        if k > 0:
            prevn, prevca, prevc = residues[-1]["N"], residues[-1]["CA"], residues[-1]["C"]
            n = place(prevn, prevca, prevc, CN, ANGCACN, dihedrals[k - 1][1])
            ca = place(prevca, prevc, n, NCA, ANGCNCA, 180.0)
            c = place(prevc, n, ca, CAC, ANGNCAC, phi)
        atoms = {"N": n, "CA": ca, "C": c}
        atoms["O"] = place(n, ca, c, CO, ANGCACO, psi + 180.0)
        if phi < 0:
            atoms["CB"] = place(c, n, ca, CACB, ANGCB, -122.5)
        residues.append(atoms)
    return residues


def atomline(record, serial, name, resname, chain, resnum, p, element):
    label = name if len(name) == 4 else " " + name
    return "%-6s%5d %-4s %3s %1s%4d    %8.3f%8.3f%8.3f  1.00 20.00          %2s\n" % (
        record, serial, label, resname, chain, resnum, p[0], p[1], p[2], element)


class pdbfile:
    def __init__(self, title):
        self.head = ["HEADER    %s\n" % title.upper()[:40]]
        self.atoms = []
        self.serial = 0

    def add(self, record, name, resname, chain, resnum, p, element):
        self.serial += 1
        self.atoms.append(atomline(record, self.serial, name, resname, chain, resnum, p, element))

    def addpeptide(self, residues, chain, first=1):
        for k, atoms in enumerate(residues):
            resname = "ALA" if "CB" in atoms else "GLY"
            for name in ("N", "CA", "C", "O", "CB"):
                if name in atoms:
                    self.add("ATOM", name, resname, chain, first + k, atoms[name], name[0])

    def write(self, path, structure):
        with open(path, "w") as out:
            out.writelines(self.head + (structure or []) + self.atoms + ["END\n"])


def helixrecord(chain, first, last):
    return "HELIX    1   1 ALA %s %4d  ALA %s %4d  1 %35d\n" % (chain, first, chain, last, last - first + 1)


def sheetrecords(chain, strands):
    lines = []
    for k, (first, last) in enumerate(strands):
        sense = 0 if k == 0 else -1
        lines.append("SHEET  %3d   A 2 ALA %s%4d  ALA %s%4d %2d\n" % (k + 1, chain, first, chain, last, sense))
    return lines


HELIX, HAIRPINSTRAND, COIL = (-57.0, -47.0), (-124.0, 119.0), (-75.0, 145.0)


def turntox(residues, first, last):
    """Every atom turned about the origin so that the line from the mean of residues first..first+3
    to that of last-3..last (a helix's axis) runs along x: the helix lies across the window."""
    def mean(ks):
        return scale([sum(residues[k]["CA"][i] for k in ks) for i in range(3)], 1.0 / len(ks))
    axis = norm(sub(mean(range(last - 3, last + 1)), mean(range(first, first + 4))))
    x = [1.0, 0.0, 0.0]
    v = cross(axis, x)
    s, c = math.sqrt(sum(a * a for a in v)), sum(axis[i] * x[i] for i in range(3))
    if s < 1e-9:
        return residues
    k = scale(v, 1 / s)
    def turn(p):  # Rodrigues' rotation about k by the angle between axis and x
        kp = cross(k, p)
        kdotp = sum(k[i] * p[i] for i in range(3))
        return [p[i] * c + kp[i] * s + k[i] * kdotp * (1 - c) for i in range(3)]
    return [{name: turn(p) for name, p in atoms.items()} for atoms in residues]


def turnsheetup(residues, i, j):
    """Every atom turned about x so that Cα i to Cα j (across a sheet) runs along y: the sheet
    faces the window."""
    d = sub(residues[j]["CA"], residues[i]["CA"])
    a = math.atan2(d[2], d[1])
    c, s = math.cos(-a), math.sin(-a)
    def turn(p):
        return [p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c]
    return [{name: turn(p) for name, p in atoms.items()} for atoms in residues]


def helicalpeptide():
    dihedrals = [COIL] * 4 + [HELIX] * 18 + [COIL] * 4
    return turntox(peptide(dihedrals), 4, 21), [helixrecord("A", 5, 22)]


def hairpin():
    # Two strands joined by a turn of two residues; the angles were searched so that every other
    # pair of residues across the strands is hydrogen-bonded both ways (O to N about 2.9 Å), as
    # in an antiparallel sheet.
    turn = [(21.0, 19.0), (144.0, 26.0)]
    dihedrals = [COIL] * 2 + [HAIRPINSTRAND] * 9 + turn + [HAIRPINSTRAND] * 9 + [COIL] * 2
    return turnsheetup(turntox(peptide(dihedrals), 2, 10), 6, 17), sheetrecords("A", [(3, 11), (14, 22)])


def addligandandwaters(pdb, residues):
    """A benzene ring below the helix's middle, flat in the window's plane, and five waters
    around the peptide."""
    mid = residues[len(residues) // 2]["CA"]
    centre = add(mid, [0.0, -8.0, 0.0])
    for k in range(6):
        a = math.radians(60 * k)
        p = add(centre, [1.39 * math.cos(a), 1.39 * math.sin(a), 0.0])
        pdb.add("HETATM", "C%d" % (k + 1), "BNZ", "A", 101, p, "C")
    for k in range(5):
        a = math.radians(72 * k)
        p = add(mid, [-9.0 * math.cos(a), 9.0 * math.sin(a), 4.0 * (k - 2)])
        pdb.add("HETATM", "O", "HOH", "A", 201 + k, p, "O")


def dnastrand(pdb, chain, count, phase, direction):
    """Nucleotides along a right-handed helix of 36 degrees and 3.38 angstroms a step about x."""
    # Cylindrical places (radius, degrees, rise) of the backbone and a base atom, per nucleotide.
    places = [("P", 8.9, 0.0, 0.0), ("OP1", 10.2, 3.0, 0.6), ("OP2", 9.2, -7.0, -1.0),
              ("O5'", 8.0, 8.0, 0.6), ("C5'", 8.2, 16.0, 1.2), ("C4'", 7.8, 25.0, 0.9),
              ("C3'", 8.4, 31.0, 0.0), ("O3'", 8.9, 36.0, -0.9), ("C1'", 5.9, 30.0, 1.8),
              ("N9", 4.6, 25.0, 1.2)]
    for k in range(count):
        for name, r, degrees, rise in places:
            a = math.radians(phase + direction * (36.0 * k + degrees))
            along = direction * (3.38 * k + rise)  # the axis across the window
            pdb.add("ATOM", name, " DA", chain, k + 1, [along, r * math.cos(a), r * math.sin(a)], name[0])


def main(folder):
    helix, helixrecords = helicalpeptide()
    for suffix, records in (("", helixrecords), ("-nohelix", None)):
        pdb = pdbfile("helical peptide")
        pdb.addpeptide(helix, "A")
        pdb.write(os.path.join(folder, "helixpeptide%s.pdb" % suffix), records)
    strands, strandrecords = hairpin()
    for suffix, records in (("", strandrecords), ("-nosheet", None)):
        pdb = pdbfile("beta hairpin")
        pdb.addpeptide(strands, "A")
        pdb.write(os.path.join(folder, "hairpin%s.pdb" % suffix), records)
    pdb = pdbfile("peptide with ligand")
    pdb.addpeptide(helix, "A")
    addligandandwaters(pdb, helix)
    pdb.write(os.path.join(folder, "peptide-ligand.pdb"), helixrecords)
    pdb = pdbfile("dna fragment")
    dnastrand(pdb, "A", 12, 0.0, 1)
    dnastrand(pdb, "B", 12, 180.0, 1)
    pdb.write(os.path.join(folder, "dna-fragment.pdb"), None)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/molecules")
