# quorvane_web_page_text(target out_var): res/web/index.html naming the scripts and modules of
# the program TARGET (vcl_web_program) in place of Quorvane's.
function(quorvane_web_page_text target out_var)
    file(READ "${PROJECT_SOURCE_DIR}/res/web/index.html" text)
    foreach(file js wasm asyncify.js asyncify.wasm)
        string(REPLACE "\"Quorvane.${file}\"" "\"${target}.${file}\"" text "${text}")
    endforeach()
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/res/web/index.html")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# quorvane_add_web_page(target description page): the page PAGE (a path in the build tree) for
# the program TARGET built with the window DESCRIPTION: res/web/index.html naming TARGET's
# scripts and modules, with the window's first frame and its style sheet beside the page,
# TARGET-first-frame.css, which TARGET_first_frame, beside it, writes at build time from the
# same description.
function(quorvane_add_web_page target description page)
    get_filename_component(folder "${page}" DIRECTORY)
    set(template "${page}.template")
    vcl_web_program(${target})
    quorvane_web_page_text(${target} text)
    file(CONFIGURE OUTPUT "${template}" CONTENT "${text}" @ONLY)
    set(writer ${target}_first_frame)
    add_executable(${writer} "${PROJECT_SOURCE_DIR}/tools/web/FirstFrame.cpp")
    target_link_libraries(${writer} PRIVATE quorvane_ui)
    target_include_directories(${writer} PRIVATE "${PROJECT_SOURCE_DIR}")
    # Not where a package.json would make its script a module.
    set_target_properties(${writer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}")
    vcl_add_resources(${writer} TFORM1 "${description}")
    vcl_add_first_frame(${writer} "${template}" "${page}" "${folder}/${target}-first-frame.css")
    add_custom_target(${target}_page ALL DEPENDS "${page}")
endfunction()
