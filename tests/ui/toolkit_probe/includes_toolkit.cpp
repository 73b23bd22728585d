// Screen code above the layer that reaches for the toolkit: it must not compile.
#include <QWidget>

#include "platform/ui/window.h"

int probe() {
    return sizeof(QWidget) > 0 ? 1 : 0;
}
