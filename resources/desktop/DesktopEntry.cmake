# Writes the desktop menu entry for a program folder. Used at configure time for the build
# tree and again at install time, when the install prefix is final.
#   DESKTOP_TEMPLATE  the .desktop.in file
#   DESKTOP_OUTPUT    the file to write
#   PROGRAM_DIR       absolute path of the program folder holding the executable "vomakl"

# Exec takes a command line: quote the path when it holds anything but plain characters
# and escape what a desktop entry's quoting reserves.
set(_exe "${PROGRAM_DIR}/vomakl")
if(_exe MATCHES "^[A-Za-z0-9/._+-]+$")
    set(VOMAKL_DESKTOP_EXEC "${_exe}")
else()
    string(REPLACE "\\" "\\\\\\\\" _q "${_exe}")
    string(REPLACE "\"" "\\\\\"" _q "${_q}")
    string(REPLACE "`" "\\\\`" _q "${_q}")
    string(REPLACE "$" "\\\\$" _q "${_q}")
    string(REPLACE "%" "%%" _q "${_q}")
    set(VOMAKL_DESKTOP_EXEC "\"${_q}\"")
endif()
# Path and TryExec are plain strings: only the backslash is escaped.
string(REPLACE "\\" "\\\\" VOMAKL_DESKTOP_PATH "${PROGRAM_DIR}")
string(REPLACE "\\" "\\\\" VOMAKL_DESKTOP_TRYEXEC "${_exe}")
configure_file("${DESKTOP_TEMPLATE}" "${DESKTOP_OUTPUT}" @ONLY)
