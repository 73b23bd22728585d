#pragma once
// Starting another program that lives on after the caller: the new run of the game that a
// player asks for before this one ends.

#include <string>
#include <vector>

namespace vomakl::process {

struct Started {
    int pid = 0;        // the new process, once it runs the program; 0 when it does not
    std::string error;  // why not, when pid is 0
};

// Runs program (a path) with args as its arguments after its own name, detached: it is no
// child of the caller (nobody here has to wait for it) and leads a session of its own, so
// neither the caller's end nor its terminal's signals reach it. It inherits the environment,
// the working folder, standard output and standard error; its standard input reads
// /dev/null, and no other descriptor of the caller reaches it, whether marked close-on-exec
// or not. Returns once the program runs or could not be run.
Started startDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace vomakl::process
