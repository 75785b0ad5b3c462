// Length-prefixed fields, read back with a bound check on every one of them.
#include "chemistry/moleculewire.h"

#include <cstring>

namespace {

// Smallest encodings, to refuse counts a payload cannot hold before allocating for them.
const size_t MINATOMBYTES = 4 + 4 + 24 + 4 + 4 + 4 + 4;
// Two atom indices and the order, four bytes each.
const size_t MINBONDBYTES = 12;
// The length prefix of an empty name, then the structure byte.
const size_t MINNAMEBYTES = 4 + 1;

void putint(std::string& out, int32_t value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putdouble(std::string& out, double value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first, so the text may hold any byte, zeros and newlines included.
void putstring(std::string& out, const std::string& text) {
  putint(out, int32_t(text.size()));
  out += text;
}

// A cursor over the payload whose failure sticks: once ok is false every later take yields zero or
// an empty string, so decoders can run through their fields and test ok at the end. The cursor
// never passes the end of data, which keeps data.size() - at from wrapping.
struct wirereader {
  const std::string& data;
  size_t at = 0;
  bool ok = true;

  bool take(void* target, size_t size) {
    // Comparing with what is left, rather than adding size to at, cannot overflow. On failure
    // target keeps the zero its caller put there.
    if (!ok || data.size() - at < size) return ok = false;
    std::memcpy(target, data.data() + at, size);
    at += size;
    return true;
  }
  int32_t takeint() {
    int32_t value = 0;
    take(&value, sizeof value);
    return value;
  }
  double takedouble() {
    double value = 0;
    take(&value, sizeof value);
    return value;
  }
  std::string takestring() {
    int32_t size = takeint();
    if (!ok || size < 0 || data.size() - at < size_t(size)) {
      ok = false;
      return "";
    }
    at += size;
    return data.substr(at - size, size);
  }
  // A count of records, each at least minbytes long, that the rest of the payload can hold.
  size_t takecount(size_t minbytes) {
    int32_t nb = takeint();
    // With 100 bytes left and 12 a record, a count of 8 passes and 9 is refused, before any caller
    // resizes a vector to it.
    if (!ok || nb < 0 || size_t(nb) > (data.size() - at) / minbytes) {
      ok = false;
      return 0;
    }
    return nb;
  }
};

void putatom(std::string& out, const chemicalatom& atom) {
  putint(out, atom.atomicnumber);
  putstring(out, atom.symbol);
  putdouble(out, atom.x);
  putdouble(out, atom.y);
  putdouble(out, atom.z);
  putstring(out, atom.residuename);
  putint(out, atom.residuenumber);
  putstring(out, atom.chainid);
  putint(out, atom.serial);
}

void takeatom(wirereader& in, chemicalatom& atom) {
  atom.atomicnumber = in.takeint();
  atom.symbol = in.takestring();
  atom.x = in.takedouble();
  atom.y = in.takedouble();
  atom.z = in.takedouble();
  atom.residuename = in.takestring();
  atom.residuenumber = in.takeint();
  atom.chainid = in.takestring();
  atom.serial = in.takeint();
}

// Both ends must index atoms already decoded, counted from 0. A read that ran out also returns
// false, since it leaves the order at 0.
bool takebond(wirereader& in, int nbatoms, chemicalbond& bond) {
  bond.atom1 = in.takeint();
  bond.atom2 = in.takeint();
  bond.order = in.takeint();
  return bond.atom1 >= 0 && bond.atom1 < nbatoms && bond.atom2 >= 0 && bond.atom2 < nbatoms &&
         bond.order >= 1 && bond.order <= 3;
}

// Atom names and secondary structure follow the bonds, one entry an atom, so the fields before
// them keep their places.
void putbackbone(std::string& out, const chemicalmolecule& molecule) {
  // The atom count is written a second time, so that takebackbone can check it against the atoms
  // it already has.
  putint(out, int32_t(molecule.atoms.size()));
  for (const chemicalatom& atom : molecule.atoms) {
    putstring(out, atom.name);
    out += atom.structure;
  }
}

void takebackbone(wirereader& in, chemicalmolecule& molecule) {
  if (in.takecount(MINNAMEBYTES) != molecule.atoms.size()) in.ok = false;
  for (chemicalatom& atom : molecule.atoms) {
    if (!in.ok) return;
    atom.name = in.takestring();
    in.take(&atom.structure, 1);
  }
}

}  // namespace

void appendframe(std::string& out, char tag, const std::string& payload) {
  out += tag;
  uint32_t size = payload.size();
  out.append(reinterpret_cast<const char*>(&size), sizeof size);
  out += payload;
}

// Until the frame is complete the buffer is left alone, so the caller can append more bytes and
// call again.
bool takeframe(std::string& buffer, char& tag, std::string& payload) {
  uint32_t size;
  if (buffer.size() < 1 + sizeof size) return false;
  std::memcpy(&size, buffer.data() + 1, sizeof size);
  // Tested before waiting for the payload, or a damaged length would keep the caller waiting for
  // bytes that may never come. The buffer is not consumed: another call on it gives tag 0 again.
  if (size > WIREMAXFRAME) {
    tag = 0;
    payload.clear();
    return true;
  }
  // The header is known to be there, so the subtraction cannot wrap. A payload of 10 bytes needs
  // 15 in the buffer; 14 returns false.
  if (buffer.size() - 1 - sizeof size < size) return false;
  tag = buffer[0];
  payload = buffer.substr(1 + sizeof size, size);
  buffer.erase(0, 1 + sizeof size + size);
  return true;
}

// Fields carry no tags, so their order here must match decodemolecule exactly. Atoms precede bonds
// because the decoder checks bond indices against the atom count.
std::string encodemolecule(const chemicalmolecule& molecule) {
  std::string out;
  putstring(out, molecule.title);
  putstring(out, molecule.formula);
  putint(out, molecule.charge);
  putint(out, int32_t(molecule.atoms.size()));
  for (const chemicalatom& atom : molecule.atoms) putatom(out, atom);
  putint(out, int32_t(molecule.bonds.size()));
  for (const chemicalbond& bond : molecule.bonds) {
    putint(out, bond.atom1);
    putint(out, bond.atom2);
    putint(out, bond.order);
  }
  putbackbone(out, molecule);
  return out;
}

bool decodemolecule(const std::string& payload, chemicalmolecule& molecule) {
  wirereader in{payload};
  // Clears whatever a reused molecule held before.
  molecule = chemicalmolecule();
  molecule.title = in.takestring();
  molecule.formula = in.takestring();
  molecule.charge = in.takeint();
  molecule.atoms.resize(in.takecount(MINATOMBYTES));
  for (chemicalatom& atom : molecule.atoms) takeatom(in, atom);
  molecule.bonds.resize(in.takecount(MINBONDBYTES));
  for (chemicalbond& bond : molecule.bonds)
    if (!takebond(in, molecule.atoms.size(), bond)) in.ok = false;
  takebackbone(in, molecule);
  // Leftover bytes are a failure too, as they mean the two sides disagree on the layout. On false,
  // molecule may be partly filled.
  return in.ok && in.at == payload.size();
}

std::string encodereport(const readreport& report) {
  std::string out;
  putint(out, report.nbwarnings);
  putstring(out, report.firstwarning);
  putstring(out, report.note);
  return out;
}

// Fields are overwritten as they are read, even when the result is false.
bool decodereport(const std::string& payload, readreport& report) {
  wirereader in{payload};
  report.nbwarnings = in.takeint();
  report.firstwarning = in.takestring();
  report.note = in.takestring();
  return in.ok && in.at == payload.size();
}
