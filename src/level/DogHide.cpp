#include "level/DogHide.h"

