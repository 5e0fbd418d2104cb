#pragma once

#include "Toolkit/Link/SerialDevice.h"
#include "Platform/Assertion.h"
#include "Toolkit/Parameter/Value.h"
