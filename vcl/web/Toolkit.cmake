# The DOM, through Emscripten, for the library's web backend: the page, its script and its
# module. Asyncify lets a message box wait for OK as on the desktop.

include(${CMAKE_CURRENT_LIST_DIR}/../Resources.cmake)

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the module as
# the resource NAME, where LoadResourceText finds it; a NAME without a file is passed over.
# They are bytes of a source made for the target, so the module needs no file system.
function(vcl_add_resources target)
    vcl_resource_pairs(names files ${ARGN})
    set(resources)
    foreach(name file IN ZIP_LISTS names files)
        list(APPEND resources "${name}=${file}")
    endforeach()
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
    add_custom_command(OUTPUT "${source}"
        COMMAND ${CMAKE_COMMAND} "-DRESOURCES=${resources}" "-DOUTPUT=${source}"
                -P "${PROJECT_SOURCE_DIR}/vcl/web/EmbedResources.cmake"
        DEPENDS ${files} "${PROJECT_SOURCE_DIR}/vcl/web/EmbedResources.cmake"
        COMMENT "Building the resources of ${target} into it"
        VERBATIM)
    target_sources(${target} PRIVATE "${source}")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/vcl")
endfunction()

# vcl_icon_resource(pictures out_var): nothing; a page has no window icon of its own.
function(vcl_icon_resource pictures out_var)
    set(${out_var} "" PARENT_SCOPE)
endfunction()
