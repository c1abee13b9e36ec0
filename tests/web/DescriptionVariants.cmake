# The program built with variants of its window description, each with its page and first
# frame, for the test that the frame and the program's window agree however the description
# is written. Each variant is made from the real description as it is configured, so that
# the two never drift apart: its name, then pairs of a text of the description and the text
# put in its place. A variant whose text the description no longer holds is skipped, saying so.
string(ASCII 146 right_quote)
set(QUORVANE_DESCRIPTION_VARIANTS)

# quorvane_description_variant(name [FROM TO]...): build/web/test/variant-NAME.html.
function(quorvane_description_variant name)
    file(READ "${PROJECT_SOURCE_DIR}/ui/U_Quorvane.dfm" description)
    # By index: a list would drop the empty texts that take a line out.
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 1 ${ARGC} 2)
        if(index GREATER last)
            break()
        endif()
        math(EXPR next "${index} + 1")
        set(from "${ARGV${index}}")
        set(to "${ARGV${next}}")
        string(FIND "${description}" "${from}" at)
        # An edited description may no longer hold what a variant changes: that variant goes.
        if(at EQUAL -1)
            message(STATUS "Skipping the description variant ${name}: ui/U_Quorvane.dfm has no \"${from}\"")
            return()
        endif()
        string(REPLACE "${from}" "${to}" description "${description}")
    endforeach()
    set(file "${CMAKE_BINARY_DIR}/test/variant-${name}.dfm")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${description}" @ONLY)
    set(target variant_${name})
    add_executable(${target} "${PROJECT_SOURCE_DIR}/Quorvane.cpp")
    target_link_libraries(${target} PRIVATE quorvane_ui)
    vcl_add_resources(${target} TFORM1 "${file}")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/test")
    quorvane_add_web_page(${target} "${file}" "${CMAKE_BINARY_DIR}/test/variant-${name}.html")
    set(QUORVANE_DESCRIPTION_VARIANTS ${QUORVANE_DESCRIPTION_VARIANTS} ${name} PARENT_SCOPE)
endfunction()

quorvane_description_variant(as-built)
quorvane_description_variant(coded-captions
    "Caption = 'Solve it'" "Caption = 'Solve'#32'it'"
    "Caption = 'The Quorvane Problem'" "Caption = 'The Quorvane ' +\n    'Problem'")
quorvane_description_variant(footer-without-handler "    OnClick = StaticText1Click\n" "")
# Stored higher, so that it would move by more than a pixel if docked.
quorvane_description_variant(footer-undocked "    Align = alBottom\n" "" "    Top = 610\n" "    Top = 560\n")
quorvane_description_variant(form-in-verdana
    "  Font.Name = 'Arial'\n  Font.Style = []\n  Position" "  Font.Name = 'Verdana'\n  Font.Style = []\n  Position")
quorvane_description_variant(unspaced-left "    Left = 41\n" "    Left=41\n")
quorvane_description_variant(code-page-quote "you''ll" "you${right_quote}ll")
