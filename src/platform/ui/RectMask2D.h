#pragma once
/// Clips the drawing (and hit testing) of everything below this element to its rectangle.
#include "platform/core/Component.h"

class RectMask2D : public Component {};
