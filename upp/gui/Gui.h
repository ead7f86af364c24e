#pragma once
// The layer's controls and windows in one include, for the program's code.
#include <upp/core/Core.h>

#include "ArrayCtrl.h"
#include "Button.h"
#include "Ctrl.h"
#include "DropList.h"
#include "EditField.h"
#include "Geometry.h"
#include "HeaderCtrl.h"
#include "Label.h"
#include "LayoutZoom.h"
#include "Progress.h"
#include "PromptOK.h"
#include "TopWindow.h"
