#include "Models/Unit/Kq350Table.h"
#include "Models/Kq310Table.h"
#include "Platform/Window/Testing/ScriptedUser.h"
