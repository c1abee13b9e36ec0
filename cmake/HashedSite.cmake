# Lays the web page's files out in OUTPUT as a host is to hold them, from the build folder
# BUILD: each file but the page itself under a name that carries a hash of its content
# (Quorvane.0123456789.wasm), and index.html naming them so. A browser that kept one day's file
# in its cache never takes it for the next day's, which has another name; only index.html is
# to be asked for anew.
set(files Quorvane.wasm Quorvane.js Quorvane.asyncify.wasm Quorvane.asyncify.js loader.js vcl-page.js Quorvane.css Quorvane.svg Quorvane.png)
file(READ "${BUILD}/index.html" page)
file(MAKE_DIRECTORY "${OUTPUT}")
foreach(name IN LISTS files)
    file(SHA256 "${BUILD}/${name}" hash)
    string(SUBSTRING "${hash}" 0 10 hash)
    string(REGEX REPLACE "^(.*)(\\.[a-z]+)$" "\\1.${hash}\\2" hashed "${name}")
    string(FIND "${page}" "\"${name}\"" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "index.html names no ${name}")
    endif()
    string(REPLACE "\"${name}\"" "\"${hashed}\"" page "${page}")
    file(COPY_FILE "${BUILD}/${name}" "${OUTPUT}/${hashed}")
endforeach()
file(WRITE "${OUTPUT}/index.html" "${page}")
