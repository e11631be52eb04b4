#pragma once
/// The plain popup, with no behaviour of its own.
#include "ui/Popup.h"

class Popup_Default : public Popup {
public:
    using Popup::Popup;
};
