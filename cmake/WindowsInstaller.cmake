# The Windows installer, made with every build of the Windows program:
# packages/Quorvane-VERSION.msi, from res/windows/Quorvane.wxs.
file(GLOB QUORVANE_INSTALLER_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/windows/installer/*.idt)
set(QUORVANE_MSI ${CMAKE_BINARY_DIR}/packages/Quorvane-${QUORVANE_RELEASE}.msi)
add_custom_command(OUTPUT ${QUORVANE_MSI}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QUORVANE_SOURCE_DATE_EPOCH}
            ${PROJECT_SOURCE_DIR}/res/windows/make-msi ${QUORVANE_RELEASE}
            $<TARGET_FILE:Quorvane> ${PROJECT_SOURCE_DIR}/res/Quorvane.ico ${QUORVANE_MSI}
    DEPENDS Quorvane res/windows/make-msi res/windows/Quorvane.wxs res/Quorvane.ico
            ${QUORVANE_INSTALLER_PAGES}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Making the installer packages/Quorvane-${QUORVANE_RELEASE}.msi"
    VERBATIM)
add_custom_target(msi ALL DEPENDS ${QUORVANE_MSI})
