#pragma once
#include "game/Controller.h"
