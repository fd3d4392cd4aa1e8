// Text and rounded boxes in the world, for a material that is `sharp`.
#include "include/Ink"

#ifdef FRAGMENT
void main() { Output(Ink()); }
#endif
