// The toolkit, which the row does not allow.
#include <QWidget>
int usesWidget() { return 0; }
