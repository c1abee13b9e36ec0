# quorvane_add_web_page(target description page): PAGE, in the current build folder, for the
# program TARGET built with the window DESCRIPTION: res/web/index.html naming TARGET's script
# and module, with the window's first frame, which TARGET_first_frame writes at build time
# from the same description.
function(quorvane_add_web_page target description page)
    set(template "${CMAKE_CURRENT_BINARY_DIR}/${page}.template")
    file(READ "${PROJECT_SOURCE_DIR}/res/web/index.html" text)
    string(REPLACE "Quorvane.js" "${target}.js" text "${text}")
    string(REPLACE "Quorvane.wasm" "${target}.wasm" text "${text}")
    file(CONFIGURE OUTPUT "${template}" CONTENT "${text}" @ONLY)
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/res/web/index.html")
    add_executable(${target}_first_frame "${PROJECT_SOURCE_DIR}/res/web/FirstFrame.cpp")
    target_link_libraries(${target}_first_frame PRIVATE quorvane_ui)
    target_include_directories(${target}_first_frame PRIVATE "${PROJECT_SOURCE_DIR}")
    vcl_add_resources(${target}_first_frame TFORM1 "${description}")
    vcl_add_first_frame(${target}_first_frame "${template}" "${CMAKE_CURRENT_BINARY_DIR}/${page}")
    add_custom_target(${target}_page ALL DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${page}")
endfunction()
