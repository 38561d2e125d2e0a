#pragma once
#include "engine/core/World.h"
