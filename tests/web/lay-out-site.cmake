# Lays the page's files out in BUILD/site as `cmake --install` gives them to a host, and checks
# that they are exactly the page's: its HTML, and its script, module, loader, shared script,
# style sheet and icons, each under a name that carries its content's hash, as the HTML names
# them; both builds of the program, the one that waits by the engine and the one by Asyncify.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BUILD}/site")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${BUILD}/site"
    OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
file(GLOB_RECURSE laid RELATIVE "${BUILD}/site" "${BUILD}/site/*")
file(READ "${BUILD}/site/index.html" page)
set(unnamed Quorvane.asyncify.js Quorvane.asyncify.wasm Quorvane.css Quorvane.js Quorvane.png
    Quorvane.svg Quorvane.wasm loader.js vcl-page.js)
foreach(file IN LISTS laid)
    if(file STREQUAL "index.html")
        continue()
    endif()
    if(NOT file MATCHES "^(.+)\\.([0-9a-f]+)(\\.[a-z]+)$")
        message(FATAL_ERROR "the site holds ${file}, whose name carries no hash")
    endif()
    set(name "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
    file(SHA256 "${BUILD}/site/${file}" hash)
    string(SUBSTRING "${hash}" 0 10 hash)
    string(FIND "${page}" "\"${file}\"" named)
    if(NOT CMAKE_MATCH_2 STREQUAL hash OR named EQUAL -1 OR NOT name IN_LIST unnamed)
        message(FATAL_ERROR "${file}: not ${name} under its hash ${hash}, as index.html names it")
    endif()
    list(REMOVE_ITEM unnamed "${name}")
endforeach()
if(unnamed)
    message(FATAL_ERROR "the site lacks ${unnamed}")
endif()
