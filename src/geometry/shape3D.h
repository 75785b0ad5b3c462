// The drawable records: points, faces and the shape that owns them.
#ifndef MOLSPIN_GEOMETRY_SHAPE3D_H
#define MOLSPIN_GEOMETRY_SHAPE3D_H

// A point in space; no constructor: written through setcoords or field by field.
class point_3D {
 public:
  float x, y, z;

  void setcoords(float newx, float newy, float newz);  // stores the three coordinates
  ~point_3D();                                         // zeroes the coordinates
};

// A point of the 800 x 600 frame, in pixels, y downwards.
class point_2D {
 public:
  float x, y;

  ~point_2D();  // zeroes the coordinates
};

// One polygon: corners as indices into its shape's point arrays, in drawing order.
class face {
 public:
  int* indices = nullptr;
  int nbpoints = 0;

  // Copies count indices into a new array; set exactly once, so an earlier array is not released.
  void set(int count, const int* cornerbuffer);
  ~face();  // releases indices, then nulls it and zeroes nbpoints
};

// Shape types, as stored in shapetype by the builder that made the shape.
enum { SHAPE_NONE = 0, SHAPE_SPHERE = 1, SHAPE_CUBE = 2, SHAPE_PROFCHIMIE = 3, SHAPE_LETTER = 4 };

// One displayable object, filled by a builder of the shapes layer: model points, the same points in
// three further frames, and faces. Empty (all five arrays null, counts 0) or built (all five arrays
// of the counts' sizes).
class shape3D {
 public:
  point_3D* locallist;    // model coordinates, written once by a builder
  point_3D* worldlist;    // scaled and placed
  point_3D* alignedlist;  // turned and camera-shifted; the renderer may move points while clipping
  point_2D* screenlist;   // projected
  point_3D worldorigin;
  point_3D alignedorigin;  // the molecule renderer may move it while clipping a bond
  point_2D screenorigin;
  face* facelist;
  int nbpoints;
  int nbfaces;
  int shapetype;
  int colorcode;
  int scale;
  int reserved;                  // always 0
  float anglex, angley, anglez;  // in steps of 1/256 turn

  shape3D();   // the empty shape
  ~shape3D();  // setasnothing, then zeroes the three origins
  shape3D(const shape3D&) = delete;
  shape3D& operator=(const shape3D&) = delete;

  // Releases every array and resets the counts and scale; keeps type, colour, origins and angles.
  void setasnothing();

  // Coordinate pipeline: world, aligned and screen stages.
  void setoriginworldcoords(int x, int y, int z);
  void setallrotations(float ax, float ay, float az);  // adds 45 times each value to the angles
  void generateallcoords();
  void generateworldcoords();
  void generatealignedcoords();
  void generatealignedpointcoords();
  void generatealignedorigincoords();
  void generatescreencoords();
  void generatescreenpointcoords();
  void generatescreenorigincoords();

  // Debug listings on standard output.
  void printlocallist();
  void printworldlist();
  void printalignedlist();
  void printscreenlist();
  void printfaces();
};

// Points that move with a shape without being its own: offsets from its world origin taken
// through the same world, aligned and screen stages as its points, with its angles and the
// camera. aligned and screen each hold n points.
void generatepointslike(const shape3D& shape, const point_3D* offsets, int n, point_3D* aligned,
                        point_2D* screen);

// generateallcoords of each of n shapes: the same coordinates, faster for shapes without points
// (only their origins move).
void generateorigins(shape3D* shapes, int n);

#endif
