// posegame: the command-line front of the game.

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"posegame: a posing game, run headless"};
    app.set_version_flag("--version", std::string("posegame ") + POSEGAME_VERSION);
    CLI11_PARSE(app, argc, argv);
    std::cout << "posegame " << POSEGAME_VERSION << "\n" << app.help();
    return 0;
}
