// A core header that reaches up into the generators: the layer check refuses it.
#include "sections/generators.h"
