# vcl_resource_pairs(names_var files_var NAME file [NAME file ...]): the resources a backend's
# vcl_add_resources builds in, as two lists in the same order: their names, and their files
# as absolute paths (relative ones taken from the project's folder). A NAME without a file
# (an icon that the platform has none of) is left out.
function(vcl_resource_pairs names_var files_var)
    set(names)
    set(files)
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs name file)
        if(NOT file)
            continue()
        endif()
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
        list(APPEND names "${name}")
        list(APPEND files "${file}")
    endwhile()
    set(${names_var} ${names} PARENT_SCOPE)
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()
