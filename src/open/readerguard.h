// The file readers end with molspin-open, whatever ends it.
#ifndef MOLSPIN_OPEN_READERGUARD_H
#define MOLSPIN_OPEN_READERGUARD_H

// Opens /dev/null on any of standard input, output and error that the program started without,
// so no pipe to a reader takes their numbers and no toolkit writes into one.
void fillstandarddescriptors();

// TERM, INT and HUP kill the running readers, then end the program by their default action.
// A signal ignored at start stays ignored. The readers also die with the program on their own
// (see childreader); this ends them before it goes.
void guardreadersonsignals();

#endif
