# The Win32 API for the library's Windows backend: a 32-bit GUI program that needs no DLL
# beyond Windows' own, with ASLR and DEP.
enable_language(RC)
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--dynamicbase,--nxcompat
    $<$<CONFIG:Release,MinSizeRel>:-s>)

include(${CMAKE_CURRENT_LIST_DIR}/../Resources.cmake)

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the executable
# under NAME: an .ico as an icon, anything else as RCDATA, where LoadResourceText finds it;
# with them the backend's manifest (common controls 6, asInvoker, the Windows versions it
# supports, per-monitor DPI aware).
function(vcl_add_resources target)
    vcl_resource_pairs(names files ${ARGN})
    set(script "")
    foreach(name file IN ZIP_LISTS names files)
        if(file MATCHES "\\.ico$")
            string(APPEND script "${name} ICON \"${file}\"\n")
        else()
            string(APPEND script "${name} RCDATA \"${file}\"\n")
        endif()
        set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc"
            APPEND PROPERTY OBJECT_DEPENDS "${file}")
    endforeach()
    set(manifest "${VCL_WIN32_DIR}/Application.manifest")
    string(APPEND script "1 24 \"${manifest}\"\n")
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc")
    file(GENERATE OUTPUT "${rc}" CONTENT "${script}")
    set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS "${manifest}")
    target_sources(${target} PRIVATE "${rc}")
endfunction()
set(VCL_WIN32_DIR "${CMAKE_CURRENT_LIST_DIR}")

# vcl_icon_resource(pictures out_var): the application icon, from the .ico made beside the
# picture of that name (res/Quorvane: res/Quorvane.ico). Sets out_var to the file to build in
# as MAINICON.
function(vcl_icon_resource pictures out_var)
    get_filename_component(icon "${pictures}.ico" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
    set(${out_var} "${icon}" PARENT_SCOPE)
endfunction()
