# The DOM, through Emscripten, for the library's web backend: the page, its script and its
# module. Asyncify lets a message box wait for OK as on the desktop.

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the module's
# file system as /NAME, where LoadResourceText finds it; a NAME without a file is passed over.
function(vcl_add_resources target)
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs name file)
        if(NOT file)
            continue()
        endif()
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
        target_link_options(${target} PRIVATE "SHELL:--embed-file ${file}@/${name}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${file}")
    endwhile()
endfunction()

# vcl_icon_resource(pictures out_var): nothing; a page has no window icon of its own.
function(vcl_icon_resource pictures out_var)
    set(${out_var} "" PARENT_SCOPE)
endfunction()
