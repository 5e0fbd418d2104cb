#pragma once

#include <sys/stat.h>
#include <Tessiva/CTessivaDoc.h>
#include <string>
