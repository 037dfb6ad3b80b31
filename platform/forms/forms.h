// The forms layer: controls, message boxes, modal windows and services the windows use.
#pragma once

#include "platform/forms/Twips.h"
