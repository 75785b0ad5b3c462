#!/usr/bin/python3
# Writes tests/fixtures/real/expected.txt: each real file's records as other programs count them.
#
# usage: tools/realfigures.py [FOLDER]   (FOLDER defaults to tests/fixtures/real); needs Debian's
# python3-gemmi and openbabel (sudo apt install python3-gemmi openbabel); the tests do not.
#
# PDB and mmCIF: gemmi (python3-gemmi), one record per model, with one conformer per atom site:
# an atom with a blank altloc is always kept; of the atoms with altlocs, those of the first altloc
# that appears in their residue; nothing is dropped for its name or number; bonds only for a PDB
# of one model whose CONECT records name every atom (they are then its bonds). Small molecules: the
# atoms obabel (openbabel) reads, its bonds for XYZ, CML and CIF, and the file's own counts lines
# for SDF and MOL2 bonds. Formulae are Hill formulae of the atoms; charges are the net charge.
# Lines of the old expected.txt after a '#' in the line (the note on a fix still to come) are
# kept beside the new figures of the same record.
import gzip
import os
import subprocess
import sys
import tempfile
from collections import Counter

MACROMOLECULAR = {"pdb", "ent", "cif"}


def readtext(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    return data.decode("latin-1")


def extension(name):
    base = name[:-3] if name.endswith(".gz") else name
    return base.rsplit(".", 1)[-1].lower()


def hill(symbols):
    counts = Counter(symbols)
    order = sorted(counts)
    if "C" in counts:
        order = ["C"] + (["H"] if "H" in counts else []) + [s for s in order if s not in ("C", "H")]
    return "".join(s + (str(counts[s]) if counts[s] > 1 else "") for s in order)


def ismmcif(text):
    # The first atom-site tag: mmCIF writes _atom_site.x, small-molecule CIF _atom_site_x.
    for line in text.split("\n"):
        for word in line.split():
            if word.startswith("#"):
                break
            low = word.lower()
            if low.startswith("_atom_site."):
                return True
            if low.startswith("_atom_site_"):
                return False
    return False


# Residues whose atoms are named by the PDB rules for polymers: the element is the name's
# first letter (a name starting in column 14 has it there).
POLYMER = set("ALA ARG ASN ASP CYS GLN GLU GLY HIS ILE LEU LYS MET PHE PRO SER THR TRP TYR VAL "
              "MSE SEC PYL HID HIE HIP CYX ASH GLH LYN ACE NME NH2 HOH WAT DOD "
              "A C G U I DA DC DG DT DU DI".split())


def findnameelement(line, gemmi):
    """The element the atom name gives by the PDB rules, X when it gives none."""
    name, residue = line[12:16], line[17:20].strip()
    if name[0] in " 0123456789":
        symbol = name[1]
    elif residue not in POLYMER and gemmi.Element(name[0:2].strip()).atomic_number > 0 \
            and name[1].isalpha():
        symbol = name[0:2]
    else:
        symbol = name[0]
    return symbol.strip() if gemmi.Element(symbol.strip() or "X").atomic_number > 0 else "X"


def cleanpdbline(line, gemmi):
    """Columns 73-80 as the PDB rules read them: an identification text there is no element or
    charge, and an element the columns do not give comes from the atom name."""
    if not line.startswith(("ATOM  ", "HETATM")):
        return line
    line = line.ljust(80)
    element, charge = line[76:78].strip(), line[78:80]
    if not element or gemmi.Element(element).atomic_number == 0:
        element = findnameelement(line, gemmi)
    if charge.strip() and not (charge[0].isdigit() and charge[1] in "+-"):
        charge = "  "
    return line[:72] + "    " + element.rjust(2) + charge


def readmacromolecular(path, gemmi):
    text = readtext(path)
    if ismmcif(text):
        return gemmi.make_structure_from_block(gemmi.cif.read_string(text)[0])
    return gemmi.read_pdb_string("\n".join(cleanpdbline(l, gemmi) for l in text.split("\n")))


def readconect(text):
    """The PDB file's CONECT bonds, each once, as pairs of serial numbers."""
    pairs = set()
    for line in text.split("\n"):
        if line.startswith("CONECT"):
            fields = [line[i:i + 5].strip() for i in range(6, 31, 5)]
            serials = [int(f) for f in fields if f.isdigit()]
            pairs.update(tuple(sorted((serials[0], other))) for other in serials[1:])
    return pairs


def countconect(text, serials):
    """Bonds of a model whose every atom CONECT records name: those bonds, and no others."""
    pairs = readconect(text)
    named = {serial for pair in pairs for serial in pair}
    if not serials or not serials <= named:
        return "-"
    return str(sum(1 for a, b in pairs if a in serials and b in serials))


def macromolecular(path):
    import gemmi

    records = []
    structure = readmacromolecular(path, gemmi)
    text = readtext(path)
    onemodel = len(structure) == 1 and not ismmcif(text)
    for model in structure:
        symbols, charge, serials = [], 0, set()
        for chain in model:
            for residue in chain:
                first = next((a.altloc for a in residue if a.altloc != "\0"), None)
                for atom in residue:
                    if atom.altloc == "\0" or atom.altloc == first:
                        symbols.append(atom.element.name)
                        charge += atom.charge
                        serials.add(atom.serial)
        bonds = countconect(text, serials) if onemodel else "-"
        records.append((len(symbols), hill(symbols), charge, bonds))
    return records


def obabel(path, ext, outformat, *options):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "in." + ext)
        with open(source, "w", encoding="latin-1") as f:
            f.write(readtext(path))
        done = subprocess.run(["obabel", source, "-o" + outformat, *options],
                              capture_output=True, text=True, errors="replace")
        return done.stdout


def countlines(text, ext):
    """The bonds each record's own counts line gives (SDF V2000/V3000, MOL2)."""
    bonds = []
    if ext in ("sdf", "sd", "mol"):
        for record in text.split("$$$$"):
            lines = record.lstrip("\n").split("\n") if record.strip() else []
            if len(lines) < 4:
                continue
            if "V3000" in lines[3]:
                counts = next(l for l in lines if l.startswith("M  V30 COUNTS"))
                bonds.append(int(counts.split()[4]))
            else:
                bonds.append(int(lines[3][3:6]))
    elif ext == "mol2":
        lines = text.split("\n")
        for i, line in enumerate(lines):
            if line.startswith("@<TRIPOS>MOLECULE"):
                fields = lines[i + 2].split()
                bonds.append(int(fields[1]) if len(fields) > 1 else 0)
    return bonds


SDFCHARGES = {1: 3, 2: 2, 3: 1, 5: -1, 6: -2, 7: -3}


def readsdfrecord(record):
    """Element symbols, net charge and bond count of one V2000 record as obabel writes it."""
    lines = record.lstrip("\n").split("\n")
    nbatoms, nbbonds = int(lines[3][0:3]), int(lines[3][3:6])
    atoms = lines[4:4 + nbatoms]
    symbols = [line[31:34].strip() for line in atoms]
    charges = [SDFCHARGES.get(int(line[36:39] or 0), 0) for line in atoms]
    for line in lines[4 + nbatoms + nbbonds:]:
        if line.startswith("M  CHG"):  # overrides the atom block's charges
            fields = line.split()[3:]
            for index, charge in zip(fields[0::2], fields[1::2]):
                charges[int(index) - 1] = int(charge)
    return symbols, sum(charges), nbbonds


def smallmolecule(path, ext):
    records = []
    for record in obabel(path, ext, "sdf").split("$$$$\n"):
        if record.strip():
            symbols, charge, bonds = readsdfrecord(record)
            records.append([len(symbols), hill(symbols), charge, str(bonds)])
    own = countlines(readtext(path), ext)
    if own:
        for record, bonds in zip(records, own):
            record[3] = str(bonds)
    return [tuple(r) for r in records]


def readnotes(expected):
    notes = {}
    if os.path.exists(expected):
        for line in open(expected, encoding="utf-8"):
            if line.startswith("#") or "#" not in line:
                continue
            fields = line.split()
            notes[(fields[0], fields[1])] = line[line.index("#"):].rstrip("\n")
    return notes


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/real"
    expected = os.path.join(folder, "expected.txt")
    notes = readnotes(expected)
    names = sorted(n for n in os.listdir(folder) if n not in ("SOURCES.txt", "expected.txt"))
    out = ["# file record atoms formula charge bonds ('-': not counted); see tools/realfigures.py",
           "# A '#' after the figures names the fix the record waits for."]
    for name in names:
        path = os.path.join(folder, name)
        ext = extension(name)
        if ext in MACROMOLECULAR and (ext != "cif" or ismmcif(readtext(path))):
            records = macromolecular(path)
        else:
            records = smallmolecule(path, ext)
        for k, (atoms, formula, charge, bonds) in enumerate(records, 1):
            line = f"{name} {k} {atoms} {formula} {charge} {bonds}"
            note = notes.get((name, str(k)))
            out.append(line + ("  " + note if note else ""))
    with open(expected, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
