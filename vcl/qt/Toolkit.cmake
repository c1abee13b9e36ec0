# Qt 6 Widgets for the library's Qt backend. Included at the top level, since Qt's
# resource compiler is driven from the folders that define executables.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the executable
# under NAME, where LoadResourceText finds it.
function(vcl_add_resources target)
    set(files)
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs name file)
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
        list(APPEND files "${file}")
    endwhile()
    qt_add_resources(${target} "${target}_resources" PREFIX "/" FILES ${files})
endfunction()
