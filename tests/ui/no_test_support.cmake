# Fails when the program binary carries any piece of the test support: the driver, the
# golden check or its environment switch.
file(STRINGS "${PROGRAM}" found REGEX "UiTestDriver|TestSeam|checkGolden|VOMAKL_UPDATE_GOLDEN")
if(found)
    message(FATAL_ERROR "the program carries test support: ${found}")
endif()
message(STATUS "no test support in ${PROGRAM}")
