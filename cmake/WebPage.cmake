# quorvane_web_page_text(target out_var): res/web/index.html naming the scripts and modules of
# the program TARGET (vcl_web_program) in place of Quorvane's, with its loader
# (res/web/loader.js) in its head, where it asks for them before anything else is fetched.
function(quorvane_web_page_text target out_var)
    file(READ "${PROJECT_SOURCE_DIR}/res/web/index.html" text)
    foreach(file js wasm asyncify.js asyncify.wasm)
        string(REPLACE "\"Quorvane.${file}\"" "\"${target}.${file}\"" text "${text}")
    endforeach()
    file(READ "${PROJECT_SOURCE_DIR}/res/web/loader.js" loader)
    string(REPLACE "@QUORVANE_LOADER@" "${loader}" text "${text}")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/res/web/index.html" "${PROJECT_SOURCE_DIR}/res/web/loader.js")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# quorvane_web_loader_hash(out_var): the hash by which a policy lets the page's loader run, as
# 'sha256-' and the SHA-256 of its text in base64.
function(quorvane_web_loader_hash out_var)
    file(SHA256 "${PROJECT_SOURCE_DIR}/res/web/loader.js" hex)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    set(base64 "")
    string(LENGTH "${hex}" length)
    # Three bytes at a time make four letters; a last one or two bytes are padded with "=".
    foreach(at RANGE 0 ${length} 6)
        string(SUBSTRING "${hex}" ${at} 6 group)
        string(LENGTH "${group}" digits)
        if(digits EQUAL 0)
            break()
        endif()
        math(EXPR letters "${digits} / 2 + 1")
        string(SUBSTRING "${group}000000" 0 6 group)
        math(EXPR bits "0x${group}")
        foreach(letter RANGE 1 4)
            if(letter GREATER letters)
                string(APPEND base64 "=")
            else()
                math(EXPR index "(${bits} >> (24 - 6 * ${letter})) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 char)
                string(APPEND base64 "${char}")
            endif()
        endforeach()
    endforeach()
    set(${out_var} "sha256-${base64}" PARENT_SCOPE)
endfunction()

# quorvane_add_web_page(target description page): the page PAGE (a path in the build tree) for
# the program TARGET built with the window DESCRIPTION: res/web/index.html naming TARGET's
# scripts and modules, with the window's first frame, which TARGET_first_frame, beside it,
# writes at build time from the same description.
function(quorvane_add_web_page target description page)
    get_filename_component(folder "${page}" DIRECTORY)
    set(template "${page}.template")
    vcl_web_program(${target})
    quorvane_web_page_text(${target} text)
    file(CONFIGURE OUTPUT "${template}" CONTENT "${text}" @ONLY)
    set(writer ${target}_first_frame)
    add_executable(${writer} "${PROJECT_SOURCE_DIR}/res/web/FirstFrame.cpp")
    target_link_libraries(${writer} PRIVATE quorvane_ui)
    target_include_directories(${writer} PRIVATE "${PROJECT_SOURCE_DIR}")
    # Not where a package.json would make its script a module.
    set_target_properties(${writer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}")
    vcl_add_resources(${writer} TFORM1 "${description}")
    vcl_add_first_frame(${writer} "${template}" "${page}")
    add_custom_target(${target}_page ALL DEPENDS "${page}")
endfunction()
