# Qt 6 Widgets for the library's Qt backend. Included at the top level, since Qt's
# resource compiler is driven from the folders that define executables.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
include(${CMAKE_CURRENT_LIST_DIR}/../Resources.cmake)

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the executable
# under NAME, where LoadResourceText finds it.
function(vcl_add_resources target)
    vcl_resource_pairs(names files ${ARGN})
    foreach(name file IN ZIP_LISTS names files)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
    endforeach()
    # The first format of Qt's resources: later ones carry each file's time of change, which
    # would make every build differ.
    qt_add_resources(${target} "${target}_resources" PREFIX "/" FILES ${files}
        OPTIONS --format-version 1)
endfunction()

# vcl_icon_resource(pictures out_var): the application icon made from the PNG picture of that
# name (res/Quorvane: res/Quorvane.png) in the sizes a desktop shows a window's icon at, as
# plain pixels that Qt takes without an image decoder. Sets out_var to the file to build in
# as MAINICON.
find_program(VCL_IMAGEMAGICK_CONVERT convert REQUIRED)
function(vcl_icon_resource pictures out_var)
    get_filename_component(picture "${pictures}.png" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
    set(icon "${CMAKE_CURRENT_BINARY_DIR}/MAINICON.pam")
    get_directory_property(made VCL_ICON_MADE)
    if(NOT made)
        set(sizes)
        foreach(side 16 32 48 64)
            list(APPEND sizes "(" -clone 0 -resize ${side}x${side} ")")
        endforeach()
        add_custom_command(OUTPUT "${icon}"
            COMMAND ${VCL_IMAGEMAGICK_CONVERT} "${picture}" -depth 8 ${sizes} -delete 0 "${icon}"
            DEPENDS "${picture}"
            COMMENT "Turning ${picture} into the icon's pixels"
            VERBATIM)
        set_directory_properties(PROPERTIES VCL_ICON_MADE TRUE)
    endif()
    set(${out_var} "${icon}" PARENT_SCOPE)
endfunction()
