# vomakl_embed_pictures(<target> [FILES <file>...] [PROPERTY <global property>])
#
# Embeds pictures into <target> (best an executable) with Qt's resource system, each under
# its file name without the extension: LKOMA.bmp is "LKOMA" for Bitmap::load, Window::setIcon,
# PointerShape and static icons. Any format Qt reads will do (BMP, PNG, ICO).
# Without FILES, the files listed in a global property (VOMAKL_PICTURE_FILES unless PROPERTY
# names another) are embedded; that list is read once the whole project is configured, so the
# folder that fills it may come later than the caller. When a global property of the same name
# with _ALIASES in place of _FILES holds one name per file, the pictures go by those names
# (the icon file vomakl-32.bmp is "VOMAKICON").
function(vomakl_embed_pictures target)
    cmake_parse_arguments(ARG "" "PROPERTY" "FILES" ${ARGN})
    if(NOT ARG_PROPERTY)
        set(ARG_PROPERTY VOMAKL_PICTURE_FILES)
    endif()
    if(ARG_FILES)
        _vomakl_embed_picture_files(${target} ${ARG_FILES})
    else()
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] \
            CALL _vomakl_embed_property_pictures [[${target}]] [[${ARG_PROPERTY}]])")
    endif()
endfunction()

function(_vomakl_embed_property_pictures target property)
    get_property(files GLOBAL PROPERTY ${property})
    if(NOT files)
        message(WARNING "vomakl_embed_pictures(${target}): ${property} is empty")
        return()
    endif()
    string(REGEX REPLACE "_FILES$" "_ALIASES" alias_property "${property}")
    set(aliases "")
    if(NOT alias_property STREQUAL property)
        get_property(aliases GLOBAL PROPERTY ${alias_property})
    endif()
    list(LENGTH files file_count)
    list(LENGTH aliases alias_count)
    if(NOT file_count EQUAL alias_count)
        set(aliases "")
    endif()
    _vomakl_embed_picture_files(${target} ${files} ALIASES ${aliases})
endfunction()

function(_vomakl_embed_picture_files target)
    cmake_parse_arguments(ARG "" "" "ALIASES" ${ARGN})
    set(files "")
    set(index 0)
    foreach(file IN LISTS ARG_UNPARSED_ARGUMENTS)
        get_filename_component(abs "${file}" ABSOLUTE)
        get_filename_component(name "${abs}" NAME_WE)
        if(ARG_ALIASES)
            list(GET ARG_ALIASES ${index} name)
        endif()
        math(EXPR index "${index} + 1")
        set_source_files_properties("${abs}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
        list(APPEND files "${abs}")
    endforeach()
    get_property(count TARGET ${target} PROPERTY VOMAKL_PICTURE_SETS)
    if(NOT count)
        set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    set_property(TARGET ${target} PROPERTY VOMAKL_PICTURE_SETS ${count})
    # Stored as they are: together they are smaller than 100 kB, and a compressed picture
    # would be inflated into a copy (and the decompressor's pages read in) at every start.
    qt_add_resources(${target} "${target}_pictures_${count}" PREFIX "/vomakl/pictures"
                     OPTIONS --no-compress FILES ${files})
endfunction()
