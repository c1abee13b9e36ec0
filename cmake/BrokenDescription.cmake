# The program's window description with one property misspelt (the form's Color), for the
# tests of what a person sees when the program cannot start. Made from the real one as it is
# configured, so that the two never drift apart. QUORVANE_BROKEN_DESCRIPTION_ERROR is what the
# program says of it.
set(QUORVANE_BROKEN_DESCRIPTION "${CMAKE_BINARY_DIR}/BrokenDescription.dfm")
file(READ "${PROJECT_SOURCE_DIR}/ui/U_Quorvane.dfm" description)
set(correct "\n  Color")
string(FIND "${description}" "${correct} = clBtnFace\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "ui/U_Quorvane.dfm has no form's Color to misspell")
endif()
string(SUBSTRING "${description}" 0 ${at} before)
string(LENGTH "${correct}" length)
math(EXPR rest "${at} + ${length}")
string(SUBSTRING "${description}" ${rest} -1 after)
file(CONFIGURE OUTPUT "${QUORVANE_BROKEN_DESCRIPTION}" CONTENT "${before}\n  Colour${after}" @ONLY)
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/ui/U_Quorvane.dfm")
# The misspelt line is the one after the lines before it.
string(REGEX MATCHALL "\n" breaks "${before}")
list(LENGTH breaks line)
math(EXPR line "${line} + 2")
set(QUORVANE_BROKEN_DESCRIPTION_ERROR "TFORM1, line ${line}: a TForm1 has no property Colour")

# quorvane_add_broken_description(target): the program built with that description.
function(quorvane_add_broken_description target)
    add_executable(${target} WIN32 ${PROJECT_SOURCE_DIR}/Quorvane.cpp)
    target_link_libraries(${target} PRIVATE quorvane_ui)
    vcl_add_resources(${target} TFORM1 ${QUORVANE_BROKEN_DESCRIPTION})
endfunction()
