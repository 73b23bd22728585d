# Shared build settings and the layering rule of the project.

add_library(vomakl_options INTERFACE)
target_compile_options(vomakl_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Wunused
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(VOMAKL_WERROR)
    target_compile_options(vomakl_options INTERFACE -Werror)
endif()
target_include_directories(vomakl_options INTERFACE ${PROJECT_SOURCE_DIR})

if(VOMAKL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# In the fuzz build every library is instrumented, so that libFuzzer sees the code it drives.
if(VOMAKL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Headers that code outside platform/ must never include: the toolkit, the synthesizer
# and the operating system. Plain parts of platform/ may use the operating system but
# never the toolkit.
set(VOMAKL_FORBID_TOOLKIT
    "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt|fluidsynth|X11/|gtk|windows\\.h)")
set(VOMAKL_FORBID_SYSTEM
    "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt|fluidsynth|X11/|gtk|windows\\.h|sys/|unistd\\.h|fcntl\\.h|pthread\\.h|dlfcn\\.h|iconv\\.h|poll\\.h|signal\\.h)")

# The dependency table: for each library, the folders its files may include.
set(VOMAKL_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${VOMAKL_CMAKE_DIR}/LayerFolders.cmake)
if(NOT VOMAKL_LAYER_TABLE)
    set(VOMAKL_LAYER_TABLE ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
endif()
set(VOMAKL_LAYER_OWNERS ${CMAKE_BINARY_DIR}/layer_owners.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VOMAKL_LAYER_TABLE})
file(STRINGS ${VOMAKL_LAYER_TABLE} layer_rows REGEX "^[A-Za-z0-9_]+:")
foreach(row IN LISTS layer_rows)
    string(REGEX MATCH "^[A-Za-z0-9_]+" layer_lib "${row}")
    string(REGEX REPLACE "^[A-Za-z0-9_]+:[ \t]*" "" layer_folders "${row}")
    string(STRIP "${layer_folders}" layer_folders)
    string(REGEX REPLACE "[ \t]+" "|" layer_folders "${layer_folders}")
    set(VOMAKL_LAYER_ROW_${layer_lib} "${layer_folders}")
    set(VOMAKL_LAYER_HAS_${layer_lib} ON)
endforeach()

# Runs the include checks on a library's files before it compiles: no header matched by
# forbid (when given), and no folder its row of the dependency table leaves out. The files
# checked are the library's sources, the header beside each source, and every header of the
# project they include, followed from file to file. A header belongs to the library that
# lists it (or the source beside it), else to the library whose folder holds it, the
# nearest folder upward that holds a library; where several libraries share that folder,
# to the one whose files include it. A header that no library owns fails the build.
function(vomakl_check_includes name forbid)
    if(NOT VOMAKL_LAYER_HAS_${name})
        message(FATAL_ERROR "Library ${name} has no row in ${VOMAKL_LAYER_TABLE}")
    endif()
    set(files "")
    foreach(src IN LISTS ARGN)
        get_filename_component(abs ${src} ABSOLUTE)
        list(APPEND files ${abs})
        get_filename_component(ext ${abs} LAST_EXT)
        if(ext STREQUAL ".cpp")
            string(REGEX REPLACE "\\.cpp$" ".h" header ${abs})
            if(EXISTS ${header})
                list(APPEND files ${header})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    file(RELATIVE_PATH own ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY VOMAKL_LAYER_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY VOMAKL_LAYER_OWN_${name} "${own}")
    set_property(GLOBAL PROPERTY VOMAKL_LAYER_FORBID_${name} "${forbid}")
    set_property(GLOBAL PROPERTY VOMAKL_LAYER_FILES_${name} "${files}")
    # Who owns an unlisted header is only known once every library is declared.
    get_property(deferred GLOBAL PROPERTY VOMAKL_LAYER_DEFERRED)
    if(NOT deferred)
        set_property(GLOBAL PROPERTY VOMAKL_LAYER_DEFERRED ON)
        cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vomakl_write_layer_owners)
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layering)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DOWNERS=${VOMAKL_LAYER_OWNERS}" "-DLIBRARY=${name}"
                "-DSTAMP=${stamp}" "-DDEPFILE=${stamp}.d" -P ${VOMAKL_CMAKE_DIR}/CheckIncludes.cmake
        DEPENDS ${files} ${VOMAKL_CMAKE_DIR}/CheckIncludes.cmake
                ${VOMAKL_CMAKE_DIR}/LayerFolders.cmake ${VOMAKL_LAYER_TABLE}
                ${VOMAKL_LAYER_OWNERS}
        DEPFILE ${stamp}.d
        COMMENT "Checking the includes of ${name}" VERBATIM)
    add_custom_target(${name}_layering DEPENDS ${stamp})
endfunction()

# The sources that other targets (the programs, the test support) compile from a library's
# folder are checked with that library: the one library of the nearest folder upward that
# holds any, or, where several share it, the one the target links.
function(vomakl_claim_other_sources)
    get_property(libraries GLOBAL PROPERTY VOMAKL_LAYER_LIBRARIES)
    set(listed "")
    set(owns "")
    foreach(lib IN LISTS libraries)
        get_property(files GLOBAL PROPERTY VOMAKL_LAYER_FILES_${lib})
        list(APPEND listed ${files})
        get_property(own GLOBAL PROPERTY VOMAKL_LAYER_OWN_${lib})
        list(APPEND owns "${lib}:${own}")
    endforeach()
    set(unowned "")
    set(dirs ${PROJECT_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(target IN_LIST libraries OR type STREQUAL "UTILITY"
               OR type STREQUAL "INTERFACE_LIBRARY")
                continue()
            endif()
            get_target_property(sources ${target} SOURCES)
            get_target_property(links ${target} LINK_LIBRARIES)
            foreach(src IN LISTS sources)
                get_filename_component(abs "${src}" ABSOLUTE BASE_DIR ${dir})
                if(NOT abs MATCHES "\\.(h|cpp)$" OR NOT EXISTS "${abs}" OR abs IN_LIST listed)
                    continue()
                endif()
                file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
                vomakl_libraries_near("${rel}" "${owns}" here)
                list(LENGTH here count)
                set(owner "")
                if(count EQUAL 1)
                    set(owner ${here})
                else()
                    foreach(lib IN LISTS here)
                        if(lib IN_LIST links)
                            set(owner ${lib})
                        endif()
                    endforeach()
                endif()
                if(owner)
                    set_property(GLOBAL APPEND PROPERTY VOMAKL_LAYER_FILES_${owner} ${abs})
                    list(APPEND listed ${abs})
                elseif(here)
                    string(REPLACE ";" ", " here "${here}")
                    string(APPEND unowned "\n  ${abs} (compiled by ${target}) lies in a folder "
                           "of several libraries (${here}) and ${target} links none of them")
                endif()
            endforeach()
        endforeach()
    endwhile()
    if(unowned)
        message(FATAL_ERROR "No library owns these files:${unowned}")
    endif()
endfunction()

# Writes every checked library's folder, row, forbidden pattern and files for the checks
# to read at build time; rewritten only when it changes.
function(vomakl_write_layer_owners)
    vomakl_claim_other_sources()
    get_property(libraries GLOBAL PROPERTY VOMAKL_LAYER_LIBRARIES)
    set(text "set(ROOT [==[${PROJECT_SOURCE_DIR}]==])\nset(TABLE [==[${VOMAKL_LAYER_TABLE}]==])\n")
    string(APPEND text "set(LIBRARIES [==[${libraries}]==])\n")
    foreach(lib IN LISTS libraries)
        foreach(key OWN FORBID FILES)
            get_property(value GLOBAL PROPERTY VOMAKL_LAYER_${key}_${lib})
            string(APPEND text "set(${key}_${lib} [==[${value}]==])\n")
        endforeach()
        string(REPLACE "|" ";" row "${VOMAKL_LAYER_ROW_${lib}}")
        string(APPEND text "set(ALLOWED_${lib} [==[${row}]==])\n")
    endforeach()
    file(WRITE ${VOMAKL_LAYER_OWNERS}.new "${text}")
    configure_file(${VOMAKL_LAYER_OWNERS}.new ${VOMAKL_LAYER_OWNERS} COPYONLY)
endfunction()

# vomakl_plain_library(NAME <target> [PLATFORM] [HEADER_ONLY] SOURCES ... [LINK ...])
# A library that must build without any toolkit header. The include check runs before
# the library compiles, so a forbidden include fails the build with a clear message. A
# header-only library compiles nothing; its check runs before whatever links it.
function(vomakl_plain_library)
    cmake_parse_arguments(ARG "PLATFORM;HEADER_ONLY" "NAME" "SOURCES;LINK" ${ARGN})
    if(ARG_PLATFORM)
        set(forbid "${VOMAKL_FORBID_TOOLKIT}")
    else()
        set(forbid "${VOMAKL_FORBID_SYSTEM}")
    endif()
    vomakl_check_includes(${ARG_NAME} "${forbid}" ${ARG_SOURCES})
    if(ARG_HEADER_ONLY)
        add_library(${ARG_NAME} INTERFACE ${ARG_SOURCES})
        add_dependencies(${ARG_NAME} ${ARG_NAME}_layering)
        target_link_libraries(${ARG_NAME} INTERFACE vomakl_options ${ARG_LINK})
        return()
    endif()
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
    add_dependencies(${ARG_NAME} ${ARG_NAME}_layering)
    target_link_libraries(${ARG_NAME} PUBLIC vomakl_options ${ARG_LINK})
endfunction()

# vomakl_gui_library(NAME <target> SOURCES ... [LINK ...]): a library that may use Qt
# through platform/ only; its includes are checked against the dependency table.
function(vomakl_gui_library)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINK" ${ARGN})
    vomakl_check_includes(${ARG_NAME} "" ${ARG_SOURCES})
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
    add_dependencies(${ARG_NAME} ${ARG_NAME}_layering)
    target_link_libraries(${ARG_NAME} PUBLIC vomakl_options ${ARG_LINK})
    # Tests of a screen library get the headless driver and the label "screen".
    set_property(TARGET ${ARG_NAME} PROPERTY VOMAKL_SCREEN ON)
endfunction()

# Sets <out> to ON when one of the libraries is a screen library.
function(vomakl_links_screen out)
    set(result OFF)
    foreach(lib IN LISTS ARGN)
        if(TARGET ${lib})
            get_target_property(screen ${lib} VOMAKL_SCREEN)
            if(screen)
                set(result ON)
            endif()
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# A test or benchmark program's own files, compiled as the VOMAKL_TEST_LINE_TABLES option says.
function(vomakl_test_debug_info target)
    if(VOMAKL_TEST_LINE_TABLES)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
    endif()
endfunction()

# A test program's own files, built quickly when VOMAKL_QUICK_TESTS says so: without
# optimisation, and several of them in one compiler run, which reads the test framework's
# headers once for all. The libraries they test keep their own flags; benchmarks are not
# touched, their loops must be optimised as the game is.
function(vomakl_test_quick_build target)
    if(VOMAKL_QUICK_TESTS)
        target_compile_options(${target} PRIVATE -O0)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()

# The headless driver for a test or benchmark program that links a screen library.
function(vomakl_link_test_support target)
    vomakl_links_screen(screen ${ARGN})
    if(screen AND TARGET platform_ui_testing)
        target_link_libraries(${target} PRIVATE platform_ui_testing)
    endif()
endfunction()

# vomakl_test(NAME <target> SOURCES ... LINK ... [LABELS ...] [ENV VAR=value ...] [TIMEOUT s]
#             [COST c])
# Labels say what a test needs: unit (nothing), screen (the toolkit, headless), process (starts
# programs), audio (a sound server), desktop (an X server), bench, fuzz. Without LABELS a test
# that links a screen library or asks for a platform is "screen", any other "unit". CTest
# starts the tests of a higher COST first: give it to programs of long tests, so that they do
# not end up last, alone on an otherwise idle machine.
function(vomakl_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT;COST" "SOURCES;LINK;LABELS;ENV" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE vomakl_options ${ARG_LINK} GTest::gtest
                          GTest::gtest_main)
    vomakl_link_test_support(${ARG_NAME} ${ARG_LINK})
    vomakl_test_debug_info(${ARG_NAME})
    vomakl_test_quick_build(${ARG_NAME})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    if(NOT ARG_LABELS)
        vomakl_links_screen(screen ${ARG_LINK})
        if(screen OR ARG_ENV MATCHES "QT_QPA_PLATFORM")
            set(ARG_LABELS screen)
        else()
            set(ARG_LABELS unit)
        endif()
    endif()
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST})
    # The labels and the environment are lists: the discovery's PROPERTIES would split them
    # and keep only their first entry. A script read by CTest after the discovered tests sets
    # them whole.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_properties.cmake)
    file(WRITE ${script}
        "if(${ARG_NAME}_TESTS)\n"
        "  set_tests_properties(\${${ARG_NAME}_TESTS} PROPERTIES LABELS [==[${ARG_LABELS}]==])\n")
    if(ARG_ENV)
        file(APPEND ${script}
            "  set_tests_properties(\${${ARG_NAME}_TESTS} PROPERTIES ENVIRONMENT [==[${ARG_ENV}]==])\n")
    endif()
    file(APPEND ${script} "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# vomakl_bench(NAME <target> SOURCES ... LINK ...)
function(vomakl_bench)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINK" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE vomakl_options ${ARG_LINK} benchmark::benchmark
                          benchmark::benchmark_main)
    vomakl_link_test_support(${ARG_NAME} ${ARG_LINK})
    vomakl_test_debug_info(${ARG_NAME})
    # Run briefly with the suite so that every figure is reported; nothing is asserted.
    add_test(NAME bench.${ARG_NAME} COMMAND ${ARG_NAME} --benchmark_min_time=0.05)
    set_tests_properties(bench.${ARG_NAME} PROPERTIES LABELS bench TIMEOUT 600 RUN_SERIAL TRUE)
endfunction()

# vomakl_fuzz(NAME <target> SOURCES ... LINK ...): a libFuzzer target under clang, else a
# plain driver that feeds random and corpus inputs to the same entry point. Both are run
# briefly by CTest.
function(vomakl_fuzz)
    cmake_parse_arguments(ARG "" "NAME;CORPUS" "SOURCES;LINK" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE vomakl_options ${ARG_LINK})
    if(VOMAKL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
        target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
        set(run_args -max_total_time=20 -rss_limit_mb=1024)
        if(ARG_CORPUS)
            list(APPEND run_args ${ARG_CORPUS})
        endif()
    else()
        target_sources(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/random_driver.cpp)
        set(run_args --iterations 20000)
        if(ARG_CORPUS)
            list(APPEND run_args ${ARG_CORPUS})
        endif()
    endif()
    add_test(NAME fuzz.${ARG_NAME} COMMAND ${ARG_NAME} ${run_args})
    # Started first, as each keeps a core busy for a while.
    set_tests_properties(fuzz.${ARG_NAME} PROPERTIES LABELS fuzz TIMEOUT 240 COST 20)
endfunction()
