// Text and rounded boxes, on the screen.
#include "include/Ink"

#ifdef FRAGMENT
void main() { oColor = Ink(); }
#endif
