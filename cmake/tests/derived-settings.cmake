# Reconfigures one build folder the way a user does and checks what the
# cache then holds. Run with -DSOURCE=<tree> -DWORK=<folder> -DGENERATOR=<gen>.
set(project ${SOURCE}/cmake/tests/derived)
set(failures 0)

function(configure)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK} -G ${GENERATOR} ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "configure ${ARGN} failed:\n${out}")
    endif()
endfunction()

function(expect step var want)
    file(STRINGS ${WORK}/CMakeCache.txt line REGEX "^${var}:[A-Z]+=")
    string(REGEX REPLACE "^[^=]*=" "" got "${line}")
    if(NOT got STREQUAL want)
        message(SEND_ERROR "${step}: ${var} is \"${got}\", expected \"${want}\"")
    else()
        message(STATUS "${step}: ${var} = ${got}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
configure()
expect("fresh" MYKUVERO_SOCIAL_DIALOG_URL "http://127.0.0.1:8088/social/www/")
expect("fresh" MYKUVERO_SCREENSHOTS_URL "https://mykuvero.example.org/docs/screenshots/")

configure(-DMYKUVERO_SERVICE_URL=https://kuvero.example.com/)
expect("new service URL" MYKUVERO_SOCIAL_DIALOG_URL "https://kuvero.example.com/social/www/")
expect("new service URL" MYKUVERO_SOCIAL_GRAPH_URL "https://kuvero.example.com/social/graph/")

configure(-DMYKUVERO_SOCIAL_GRAPH_URL=https://graph.social.example/ -DMYKUVERO_HOMEPAGE_URL=https://kuvero.example.org/)
configure(-DMYKUVERO_SERVICE_URL=https://other.example.com/)
expect("given graph URL" MYKUVERO_SOCIAL_GRAPH_URL "https://graph.social.example/")
expect("given graph URL" MYKUVERO_SOCIAL_DIALOG_URL "https://other.example.com/social/www/")
expect("new home page" MYKUVERO_SCREENSHOTS_URL "https://kuvero.example.org/docs/screenshots/")

configure(-DMYKUVERO_SOCIAL_DIALOG_URL=)
expect("emptied" MYKUVERO_SOCIAL_DIALOG_URL "https://other.example.com/social/www/")

# A build folder made before the last default was remembered.
file(REMOVE_RECURSE ${WORK})
configure()
configure(-U MYKUVERO_DERIVED_*)
configure(-DMYKUVERO_SERVICE_URL=https://kuvero.example.com/)
expect("older build folder" MYKUVERO_SOCIAL_DIALOG_URL "https://kuvero.example.com/social/www/")
