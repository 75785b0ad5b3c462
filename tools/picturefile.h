// The pictures the tools write: BMP or PNG, chosen by the file's extension.
#ifndef MOLSPIN_TOOLS_PICTUREFILE_H
#define MOLSPIN_TOOLS_PICTUREFILE_H

struct BITMAP;

enum picturekind { PICTUREUNKNOWN, PICTUREBMP, PICTUREPNG };

bool endswith(const char* text, const char* suffix);

// .bmp or .png, in either case; anything else is unknown.
picturekind findpicturekind(const char* path);

// Writes the picture in the kind its path names; false when it was not written.
bool savepicture(const char* path, BITMAP* picture);

#endif
