#include "kernel/Table.h"
#include "commun/Aide.h"
