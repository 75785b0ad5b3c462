// The payloads of a reading child's frames read back in the page, field by field as
// src/chemistry/moleculewire.cpp writes them (32-bit integers and doubles little-endian, as in
// WebAssembly; a string is its length and its UTF-8 bytes), with a bound check on every field.
// decodemoleculeframe(payload): a molecule frame's payload (Uint8Array) as {title, formula,
// charge, atoms, bonds}, each atom {atomicnumber, symbol, x, y, z, residuename, residuenumber,
// chainid, serial, name, structure ('H', 'E', 'L' or '')} and each bond {atom1, atom2, order};
// null for a damaged payload. decodereportframe(payload): {nbwarnings, firstwarning, note}, or
// null.
'use strict';

// Reads the fields in order; once one does not fit, every later one gives nothing and ok is false.
class wirefields {
  constructor(payload) {
    this.view = new DataView(payload.buffer, payload.byteOffset, payload.byteLength);
    this.bytes = payload;
    this.at = 0;
    this.ok = true;
  }
  fits(size) {
    if (this.ok && this.view.byteLength - this.at >= size) return true;
    this.ok = false;
    return false;
  }
  int() {
    if (!this.fits(4)) return 0;
    this.at += 4;
    return this.view.getInt32(this.at - 4, true);
  }
  double() {
    if (!this.fits(8)) return 0;
    this.at += 8;
    return this.view.getFloat64(this.at - 8, true);
  }
  string() {
    const size = this.int();
    if (size < 0 || !this.fits(size)) return '';
    this.at += size;
    return new TextDecoder().decode(this.bytes.subarray(this.at - size, this.at));
  }
  byte() {
    if (!this.fits(1)) return 0;
    return this.bytes[this.at++];
  }
  // A count no larger than the rest of the payload can hold at minbytes a record.
  count(minbytes) {
    const nb = this.int();
    if (nb >= 0 && nb <= (this.view.byteLength - this.at) / minbytes) return nb;
    this.ok = false;
    return 0;
  }
  done() {
    return this.ok && this.at === this.view.byteLength;
  }
}

// The smallest atom, bond and atom name records, as the C++ reader bounds them.
const MINATOMBYTES = 4 + 4 + 24 + 4 + 4 + 4 + 4;
const MINBONDBYTES = 12;
const MINNAMEBYTES = 4 + 1;

function decodeatom(fields) {
  return {
    atomicnumber: fields.int(), symbol: fields.string(),
    x: fields.double(), y: fields.double(), z: fields.double(),
    residuename: fields.string(), residuenumber: fields.int(), chainid: fields.string(),
    serial: fields.int(), name: '', structure: '',
  };
}

function decodemoleculeframe(payload) {
  const fields = new wirefields(payload);
  const molecule = {title: fields.string(), formula: fields.string(), charge: fields.int()};
  molecule.atoms = Array.from({length: fields.count(MINATOMBYTES)}, () => decodeatom(fields));
  const nbatoms = molecule.atoms.length;
  molecule.bonds = Array.from({length: fields.count(MINBONDBYTES)}, () => {
    const bond = {atom1: fields.int(), atom2: fields.int(), order: fields.int()};
    const inside = (index) => index >= 0 && index < nbatoms;
    if (!inside(bond.atom1) || !inside(bond.atom2) || bond.order < 1 || bond.order > 3) fields.ok = false;
    return bond;
  });
  // Names and secondary structure follow, one entry an atom.
  if (fields.count(MINNAMEBYTES) !== nbatoms) fields.ok = false;
  for (const atom of molecule.atoms) {
    if (!fields.ok) break;
    atom.name = fields.string();
    const structure = fields.byte();
    atom.structure = structure ? String.fromCharCode(structure) : '';
  }
  return fields.done() ? molecule : null;
}

function decodereportframe(payload) {
  const fields = new wirefields(payload);
  const report = {nbwarnings: fields.int(), firstwarning: fields.string(), note: fields.string()};
  return fields.done() ? report : null;
}

if (typeof module !== 'undefined') module.exports = {decodemoleculeframe, decodereportframe};
