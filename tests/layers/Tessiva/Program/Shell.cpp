#include "Tessiva/Panels/DevicePanel.h"
#include "Platform/Wx/WxBackend.h"
