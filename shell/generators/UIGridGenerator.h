#pragma once
// A designer's generator for screen grids without settings; generating and clearing leave the
// scene as it is.

#include "shell/generators/Generator.h"

namespace posegame {

class UIGridGenerator : public Generator {
public:
    void generate() override {}
    void clearGenerated() override {}
};

}  // namespace posegame
