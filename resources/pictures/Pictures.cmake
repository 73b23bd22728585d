# The game's pictures, for embedding into the executable. Safe to include from any folder
# and more than once; it only sets variables.
#
#   VOMAKL_PICTURE_FILES      absolute paths of every picture the program loads
#   VOMAKL_PICTURE_ALIASES    the resource name of each of them, in the same order
#   VOMAKL_PICTURES_QRC       a Qt resource file listing them under /pictures/<name>
#   VOMAKL_ICON_FILE          the 32 x 32 window icon (VOMAKICON)
#   VOMAKL_CURSOR_FILE        the 32 x 32 pointer (Vomakcur) with its hot spot:
# Both are the 32-bit bitmap copies of the desktop's PNG files: the toolkit reads a bitmap
# without its PNG decoder, which the program then never starts.
#   VOMAKL_CURSOR_HOTSPOT_X, VOMAKL_CURSOR_HOTSPOT_Y
get_filename_component(_vomakl_resources "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_vomakl_pictures "${_vomakl_resources}/pictures")
set(_vomakl_icons "${_vomakl_resources}/icons")

set(VOMAKL_ICON_FILE "${_vomakl_icons}/vomakl-32.bmp")
set(VOMAKL_CURSOR_FILE "${_vomakl_icons}/vomakcur.bmp")
file(READ "${_vomakl_icons}/vomakcur.hotspot" _vomakl_hotspot)
string(REGEX MATCH "^([0-9]+) ([0-9]+)" _vomakl_hotspot "${_vomakl_hotspot}")
set(VOMAKL_CURSOR_HOTSPOT_X ${CMAKE_MATCH_1})
set(VOMAKL_CURSOR_HOTSPOT_Y ${CMAKE_MATCH_2})

set(VOMAKL_PICTURE_FILES
    "${_vomakl_pictures}/LKOMA.bmp"
    "${_vomakl_pictures}/MKOMA.bmp"
    "${_vomakl_pictures}/title.bmp"
    "${_vomakl_pictures}/kedori.bmp"
    "${VOMAKL_ICON_FILE}"
    "${VOMAKL_CURSOR_FILE}")
set(VOMAKL_PICTURE_ALIASES LKOMA MKOMA title kedori VOMAKICON Vomakcur)
set(VOMAKL_PICTURES_QRC "${_vomakl_pictures}/pictures.qrc")
