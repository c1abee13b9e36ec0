# The DOM, through Emscripten, for the library's web backend: the page, its script and its
# module. Asyncify lets a message box wait for OK as on the desktop.

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the module's
# file system as /NAME, where LoadResourceText finds it.
function(vcl_add_resources target)
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs name file)
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
        target_link_options(${target} PRIVATE "SHELL:--embed-file ${file}@/${name}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${file}")
    endwhile()
endfunction()

# vcl_icon_resource(pictures out_var): the page's icon, from the desktop's 32-pixel one.
function(vcl_icon_resource pictures out_var)
    get_filename_component(folder "${pictures}" DIRECTORY)
    set(${out_var} "${PROJECT_SOURCE_DIR}/${folder}/linux/hicolor/32x32/apps/org.example.Quorvane.png"
        PARENT_SCOPE)
endfunction()
