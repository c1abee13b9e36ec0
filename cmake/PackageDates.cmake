# Read by CPack as it starts: the archives it writes take their files' times from
# SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_QUORVANE_SOURCE_DATE_EPOCH})
endif()
