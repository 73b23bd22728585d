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

# The dependency table: for each library's folder, the folders its files may include, and
# whether they may include the toolkit's or the system's headers. It is read and checked
# (no circle, every folder a library's) when the project is configured.
set(VOMAKL_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${VOMAKL_CMAKE_DIR}/LayerFolders.cmake)
if(NOT VOMAKL_LAYER_TABLE)
    set(VOMAKL_LAYER_TABLE ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
endif()
set(VOMAKL_LAYER_OWNERS ${CMAKE_BINARY_DIR}/layer_owners.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VOMAKL_LAYER_TABLE})
vomakl_read_layer_table(${VOMAKL_LAYER_TABLE} ${PROJECT_SOURCE_DIR})

# Runs the include check on a library's files before it compiles. The library's folder must
# have a row in the table and hold no other library, and its sources must lie in it. The
# files checked are the library's sources, the header beside each source, the files other
# targets compile from its folder (a program's main), and every header of the project they
# include, followed from file to file, each against the row of the library whose folder
# holds it.
function(vomakl_check_includes name)
    file(RELATIVE_PATH own ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT DEFINED "VOMAKL_LAYER_HAS_${own}")
        message(FATAL_ERROR "A library has no row in the dependency table:\n  "
                "${name} (in ${own}/) has no row in ${VOMAKL_LAYER_TABLE}")
    endif()
    get_property(other GLOBAL PROPERTY "VOMAKL_LAYER_NAME_${own}")
    if(other)
        message(FATAL_ERROR "A folder is one library:\n  "
                "${own}/ holds two libraries, ${other} and ${name}")
    endif()
    set(files "")
    foreach(src IN LISTS ARGN)
        get_filename_component(abs ${src} ABSOLUTE)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
        get_filename_component(dir "${rel}" DIRECTORY)
        vomakl_layer_owner("${dir}" owner)
        if(NOT owner STREQUAL own)
            message(FATAL_ERROR "A library's sources lie in its folder:\n  "
                    "${rel}, a source of ${name}, lies outside its folder ${own}/")
        endif()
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
    set_property(GLOBAL APPEND PROPERTY VOMAKL_LAYER_LIBRARIES ${own})
    set_property(GLOBAL PROPERTY "VOMAKL_LAYER_NAME_${own}" "${name}")
    set_property(GLOBAL PROPERTY "VOMAKL_LAYER_FILES_${own}" "${files}")
    # The files of other targets are known only once every folder is configured.
    get_property(deferred GLOBAL PROPERTY VOMAKL_LAYER_DEFERRED)
    if(NOT deferred)
        set_property(GLOBAL PROPERTY VOMAKL_LAYER_DEFERRED ON)
        cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vomakl_write_layer_owners)
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layering)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DOWNERS=${VOMAKL_LAYER_OWNERS}" "-DLIBRARY=${own}"
                "-DTABLE=${VOMAKL_LAYER_TABLE}" "-DROOT=${PROJECT_SOURCE_DIR}"
                "-DSTAMP=${stamp}" "-DDEPFILE=${stamp}.d" -P ${VOMAKL_CMAKE_DIR}/CheckIncludes.cmake
        DEPENDS ${files} ${VOMAKL_CMAKE_DIR}/CheckIncludes.cmake
                ${VOMAKL_CMAKE_DIR}/LayerFolders.cmake ${VOMAKL_LAYER_TABLE}
                ${VOMAKL_LAYER_OWNERS}
        DEPFILE ${stamp}.d
        COMMENT "Checking the includes of ${name}" VERBATIM)
    add_custom_target(${name}_layering DEPENDS ${stamp})
endfunction()

# The sources that other targets (the programs) compile from a library's folder are checked
# with that library.
function(vomakl_add_program_sources)
    get_property(folders GLOBAL PROPERTY VOMAKL_LAYER_LIBRARIES)
    set(listed "")
    foreach(own IN LISTS folders)
        get_property(files GLOBAL PROPERTY "VOMAKL_LAYER_FILES_${own}")
        list(APPEND listed ${files})
    endforeach()
    set(dirs ${PROJECT_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
                continue()
            endif()
            get_target_property(sources ${target} SOURCES)
            foreach(src IN LISTS sources)
                get_filename_component(abs "${src}" ABSOLUTE BASE_DIR ${dir})
                if(NOT abs MATCHES "\\.(h|cpp)$" OR NOT EXISTS "${abs}" OR abs IN_LIST listed)
                    continue()
                endif()
                file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
                get_filename_component(rel_dir "${rel}" DIRECTORY)
                vomakl_layer_owner("${rel_dir}" owner)
                if(owner AND owner IN_LIST folders)
                    set_property(GLOBAL APPEND PROPERTY "VOMAKL_LAYER_FILES_${owner}" ${abs})
                    list(APPEND listed ${abs})
                endif()
            endforeach()
        endforeach()
    endwhile()
endfunction()

# Writes every checked library's name and files for the checks to read at build time;
# rewritten only when it changes.
function(vomakl_write_layer_owners)
    vomakl_add_program_sources()
    get_property(folders GLOBAL PROPERTY VOMAKL_LAYER_LIBRARIES)
    set(text "")
    foreach(own IN LISTS folders)
        get_property(name GLOBAL PROPERTY "VOMAKL_LAYER_NAME_${own}")
        get_property(files GLOBAL PROPERTY "VOMAKL_LAYER_FILES_${own}")
        string(APPEND text "set([==[NAME_${own}]==] [==[${name}]==])\n")
        string(APPEND text "set([==[FILES_${own}]==] [==[${files}]==])\n")
    endforeach()
    file(WRITE ${VOMAKL_LAYER_OWNERS}.new "${text}")
    configure_file(${VOMAKL_LAYER_OWNERS}.new ${VOMAKL_LAYER_OWNERS} COPYONLY)
endfunction()

# vomakl_plain_library(NAME <target> [HEADER_ONLY] SOURCES ... [LINK ...])
# A library whose sources lie in the folder of its CMakeLists.txt. The include check runs
# before it compiles, so an include its row does not allow fails the build with the check's
# message. A header-only library compiles nothing; its check runs before whatever links it.
function(vomakl_plain_library)
    cmake_parse_arguments(ARG "HEADER_ONLY" "NAME" "SOURCES;LINK" ${ARGN})
    vomakl_check_includes(${ARG_NAME} ${ARG_SOURCES})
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

# vomakl_gui_library(NAME <target> SOURCES ... [LINK ...]): the same for a library on the
# screen layer; the tests that link it get the headless driver.
function(vomakl_gui_library)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINK" ${ARGN})
    vomakl_plain_library(NAME ${ARG_NAME} SOURCES ${ARG_SOURCES} LINK ${ARG_LINK})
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
