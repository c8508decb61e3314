# Only the screens, the start-up and the application object may include a
# screen: the stack, the components, the platform seams and the services
# never depend on what they serve.
# Run with -DSOURCE=<src folder>.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(found)
foreach(file ${files})
    if(file MATCHES "^(views|app)/" OR file MATCHES "^(MyKuvero\\.(h|cpp)|main\\.cpp)$")
        continue()
    endif()
    file(STRINGS ${SOURCE}/${file} lines REGEX "(#include|Q_MOC_INCLUDE)[ (]*\"views/")
    foreach(line ${lines})
        string(STRIP "${line}" line)
        list(APPEND found "${file}: ${line}")
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "a lower layer includes a screen:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, none below the screens includes one")
