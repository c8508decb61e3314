# Build-time settings, written into src/common. Checked first, so that a bad
# value stops the configure at once with its reason.

# Stops the configure unless setting `var` matches `pattern`; `rule` is what
# the message says it must be.
function(mykuvero_require var pattern rule)
    if(NOT ${var} MATCHES "${pattern}")
        message(FATAL_ERROR "${var} ${rule} (got \"${${var}}\")")
    endif()
endfunction()

set(MYKUVERO_SERVICE_URL "http://127.0.0.1:8088/" CACHE STRING "Service base URL; must end in /")
mykuvero_require(MYKUVERO_SERVICE_URL "/$" "must end in \"/\"")
set(MYKUVERO_SOCIAL_APP_ID "162784340410725" CACHE STRING "Social network application id: 15 decimal digits")
mykuvero_require(MYKUVERO_SOCIAL_APP_ID "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$"
    "must be 15 decimal digits")

# A setting whose default is made from another one. The cache would keep the
# first default for ever, so the value made last time is remembered: while the
# setting still holds it (or is empty), it follows its source; a value the user
# gave stays. Build folders made before this was remembered hold the default
# made from the first default of its source.
function(mykuvero_derived_setting var derived legacy_default doc)
    if(DEFINED CACHE{MYKUVERO_DERIVED_${var}})
        set(previous "$CACHE{MYKUVERO_DERIVED_${var}}")
    else()
        set(previous "${legacy_default}")
    endif()
    if(NOT DEFINED CACHE{${var}} OR "$CACHE{${var}}" STREQUAL "" OR "$CACHE{${var}}" STREQUAL "${previous}")
        set(${var} "${derived}" CACHE STRING "${doc}" FORCE)
    endif()
    set(MYKUVERO_DERIVED_${var} "${derived}" CACHE INTERNAL "The default last made for ${var}")
endfunction()

mykuvero_derived_setting(MYKUVERO_SOCIAL_DIALOG_URL "${MYKUVERO_SERVICE_URL}social/www/"
    "http://127.0.0.1:8088/social/www/"
    "Where the social network's sign-in pages are; ends in / (default: below the service URL)")
mykuvero_derived_setting(MYKUVERO_SOCIAL_GRAPH_URL "${MYKUVERO_SERVICE_URL}social/graph/"
    "http://127.0.0.1:8088/social/graph/"
    "Where the social network's graph interface is; ends in / (default: below the service URL)")
mykuvero_require(MYKUVERO_SOCIAL_DIALOG_URL "/$" "must end in \"/\"")
mykuvero_require(MYKUVERO_SOCIAL_GRAPH_URL "/$" "must end in \"/\"")
set(MYKUVERO_SUPPORT_EMAIL "sokongan@mykuvero.example" CACHE STRING "Support e-mail address")

# The project's home page: the package and the software centre link to it, and
# the metainfo's screenshots live below it.
set(MYKUVERO_HOMEPAGE_URL "https://mykuvero.example.org/" CACHE STRING "Project home page; must end in /")
mykuvero_require(MYKUVERO_HOMEPAGE_URL "^https://.*/$" "must be https and end in \"/\"")
mykuvero_derived_setting(MYKUVERO_SCREENSHOTS_URL "${MYKUVERO_HOMEPAGE_URL}docs/screenshots/" ""
    "Where the metainfo's screenshots (the files of docs/screenshots) are; ends in / (default: below the home page)")
mykuvero_require(MYKUVERO_SCREENSHOTS_URL "^https://.*/$" "must be https and end in \"/\"")

# The app's reverse-DNS id: it names the desktop entry, the metainfo, the icon
# and the window's desktop file. Fixed, so installed entries keep matching.
set(MYKUVERO_APP_ID "org.example.mykuvero.MyKuvero")
