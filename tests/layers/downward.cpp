// Compiled with the data folder's include roots only: the data folder and
// the toolkit below it are found.
#include "data/records.h"
#include "toolkit/log.h"
