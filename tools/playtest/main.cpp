/*
 * Runs one script, from a file or standard input, on a new driver and turns the result into the
 * exit status.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include "playtest/script.hpp"

int main(int argc, char** argv) {
    std::ifstream file;
    if (argc == 2) file.open(argv[1]);
    if (argc > 2 || (argc == 2 && !file)) {
        std::cerr << "Usage: vyx-playtest [SCRIPT]\nPlays the game headless in the current directory, on "
                     "commands from "
                     "SCRIPT or standard input. docs/playtest.md lists them.\n";
        return EXIT_FAILURE;
    }
    // With both signals ignored, writing to a closed pipe or past the file size limit fails as an
    // ordinary error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    vyx::Driver driver;
    driver.options.echo_traces = true;
    const bool passed = vyx::run_script(driver, argc == 2 ? file : std::cin, std::cout);
    driver.quit();
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
