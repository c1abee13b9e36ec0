# The program's window description with one property misspelt (the form's Color, line 8),
# for the tests of what a person sees when the program cannot start. Made from the real one
# as it is configured, so that the two never drift apart.
set(QUORVANE_BROKEN_DESCRIPTION "${CMAKE_BINARY_DIR}/BrokenDescription.dfm")
file(READ "${PROJECT_SOURCE_DIR}/ui/U_Quorvane.dfm" description)
string(FIND "${description}" "\n  Color = clBtnFace\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "ui/U_Quorvane.dfm has no form's Color to misspell")
endif()
string(SUBSTRING "${description}" 0 ${at} before)
math(EXPR rest "${at} + 8")
string(SUBSTRING "${description}" ${rest} -1 after)
file(CONFIGURE OUTPUT "${QUORVANE_BROKEN_DESCRIPTION}" CONTENT "${before}\n  Colour${after}" @ONLY)
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/ui/U_Quorvane.dfm")
