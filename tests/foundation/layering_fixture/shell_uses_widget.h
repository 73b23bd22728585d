#pragma once
// The application shell reaching for the toolkit's widget.
#include <QWidget>
#include "platform/ui/window.h"
