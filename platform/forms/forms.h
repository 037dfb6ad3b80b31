// The forms layer: the controls, message boxes, modal windows and services
// the windows are built from.
#pragma once

#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Colors.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Render.h"
#include "platform/forms/SectionList.h"
#include "platform/forms/Table.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/Window.h"
