# The dependency table (cmake/layers.txt) as the configuration and the include check read it.
#
# A row names a library's folder, then the folders its files may include besides their own,
# and <toolkit> or <system> where they may include the toolkit's or the operating system's
# headers. A folder is one library and a library one folder: a file belongs to the library of
# the nearest folder upward that has a row (a folder without a row, such as platform/ui/impl,
# belongs to the library above it). An allowed folder is matched whole: "game" does not
# allow "game/ui".

# Headers of the toolkit, the synthesizer and the sound server, and of the operating system.
# Only a header that is not a file of the project is matched against them.
set(VOMAKL_TOOLKIT_HEADERS
    "^(Q[A-Za-z]|qt|fluidsynth|X11/|xcb/|gtk|gdk|glib|windows\\.h|pulse/|fontconfig/|alsa/)")
set(VOMAKL_SYSTEM_HEADERS
    "^(sys/|unistd\\.h|fcntl\\.h|pthread\\.h|dlfcn\\.h|iconv\\.h|poll\\.h|signal\\.h|dirent\\.h|pwd\\.h|grp\\.h|malloc\\.h|spawn\\.h|sched\\.h|termios\\.h|syslog\\.h|semaphore\\.h|mntent\\.h|netdb\\.h|linux/|netinet/|arpa/|net/)")

# Sets <out> to the folder with a row that owns <dir> (a folder from the project's root):
# <dir> itself or the nearest one upward; empty when none does.
function(vomakl_layer_owner dir out)
    while(TRUE)
        if(DEFINED "VOMAKL_LAYER_HAS_${dir}")
            set(${out} "${dir}" PARENT_SCOPE)
            return()
        endif()
        if(dir STREQUAL "")
            break()
        endif()
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
    set(${out} "" PARENT_SCOPE)
endfunction()

# Reads <table> for the project at <root>, stops with a message when it is not sound (a row
# for a missing folder, twice for one folder, an allowed folder that no row owns, an unknown
# <word>, a circle of rows that allow each other), and sets in the caller's scope:
#   VOMAKL_LAYER_FOLDERS               every row's folder, in the table's order
#   VOMAKL_LAYER_HAS_<folder>          ON for each of them
#   VOMAKL_LAYER_ALLOWED_<folder>      the folders the row allows
#   VOMAKL_LAYER_TEXT_<folder>         the row's right-hand side as written, for messages
#   VOMAKL_LAYER_TOOLKIT_<folder>, VOMAKL_LAYER_SYSTEM_<folder>   ON when the row allows them
macro(vomakl_read_layer_table table root)
    _vomakl_read_layer_table("${table}" "${root}")
    foreach(_folder IN LISTS VOMAKL_LAYER_FOLDERS)
        set("VOMAKL_LAYER_HAS_${_folder}" ON)
        foreach(_key ALLOWED TEXT TOOLKIT SYSTEM)
            set("VOMAKL_LAYER_${_key}_${_folder}" "${_VOMAKL_${_key}_${_folder}}")
        endforeach()
    endforeach()
endmacro()

function(_vomakl_read_layer_table table root)
    file(STRINGS "${table}" rows REGEX "^[A-Za-z0-9_/]+:")
    set(folders "")
    set(faults "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^[A-Za-z0-9_/]+" folder "${row}")
        string(REGEX REPLACE "^[A-Za-z0-9_/]+:[ \t]*" "" text "${row}")
        string(STRIP "${text}" text)
        if(folder IN_LIST folders)
            string(APPEND faults "\n  ${folder}: has two rows")
        elseif(NOT IS_DIRECTORY "${root}/${folder}")
            string(APPEND faults "\n  ${folder}: no such folder in the project")
        endif()
        list(APPEND folders "${folder}")
        set("VOMAKL_LAYER_HAS_${folder}" ON)
        set("_VOMAKL_TEXT_${folder}" "${text}")
    endforeach()

    # The rows' entries, and the edges between rows they make.
    foreach(folder IN LISTS folders)
        set(allowed "")
        set(toolkit OFF)
        set(system OFF)
        set(edges "")
        string(REGEX REPLACE "[ \t]+" ";" entries "${_VOMAKL_TEXT_${folder}}")
        foreach(entry IN LISTS entries)
            if(entry STREQUAL "")
                continue()
            elseif(entry STREQUAL "<toolkit>")
                set(toolkit ON)
            elseif(entry STREQUAL "<system>")
                set(system ON)
            elseif(entry MATCHES "^<")
                string(APPEND faults "\n  ${folder}: unknown entry ${entry} (only <toolkit> and <system>)")
            else()
                vomakl_layer_owner("${entry}" owner)
                if(NOT IS_DIRECTORY "${root}/${entry}")
                    string(APPEND faults "\n  ${folder}: allows ${entry}, no such folder in the project")
                elseif(owner STREQUAL "")
                    string(APPEND faults "\n  ${folder}: allows ${entry}, which no row of the table owns")
                elseif(owner STREQUAL folder)
                    string(APPEND faults "\n  ${folder}: allows ${entry}, which is its own")
                else()
                    list(APPEND allowed "${entry}")
                    list(APPEND edges "${owner}")
                endif()
            endif()
        endforeach()
        list(REMOVE_DUPLICATES edges)
        set("_VOMAKL_ALLOWED_${folder}" "${allowed}" PARENT_SCOPE)
        set("_VOMAKL_TOOLKIT_${folder}" ${toolkit} PARENT_SCOPE)
        set("_VOMAKL_SYSTEM_${folder}" ${system} PARENT_SCOPE)
        set("_VOMAKL_TEXT_${folder}" "${_VOMAKL_TEXT_${folder}}" PARENT_SCOPE)
        set("edges_${folder}" "${edges}")
    endforeach()
    if(faults)
        message(FATAL_ERROR "The dependency table ${table} is not sound:${faults}")
    endif()

    # Peel off rows that allow no remaining row; what is left lies on a circle or leads into one.
    set(left ${folders})
    set(peeled TRUE)
    while(peeled)
        set(peeled FALSE)
        foreach(folder IN LISTS left)
            set(blocked FALSE)
            foreach(to IN LISTS edges_${folder})
                if(to IN_LIST left)
                    set(blocked TRUE)
                    break()
                endif()
            endforeach()
            if(NOT blocked)
                list(REMOVE_ITEM left "${folder}")
                set(peeled TRUE)
            endif()
        endforeach()
    endwhile()
    if(left)
        # Walk from a remaining row through remaining rows until one comes round again.
        list(GET left 0 at)
        set(path "")
        while(NOT at IN_LIST path)
            list(APPEND path "${at}")
            foreach(to IN LISTS edges_${at})
                if(to IN_LIST left)
                    set(at "${to}")
                    break()
                endif()
            endforeach()
        endwhile()
        list(FIND path "${at}" start)
        list(SUBLIST path ${start} -1 circle)
        list(APPEND circle "${at}")
        list(JOIN circle " -> " circle)
        message(FATAL_ERROR "The dependency table ${table} has a circle of rows, each allowing "
                "the next, where dependencies must run one way:\n  ${circle}")
    endif()
    set(VOMAKL_LAYER_FOLDERS "${folders}" PARENT_SCOPE)
endfunction()
