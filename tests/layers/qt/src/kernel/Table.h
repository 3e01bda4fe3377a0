#include <vector>
#include <QtWidgets/QWidget>
