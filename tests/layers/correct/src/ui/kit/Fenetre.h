#include <QWidget>
#include "kernel/Table.h"
