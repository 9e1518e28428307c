# gorvane_library(<folder> [USES <library>...] [HIDES <library>...])
#
# Makes a static library of a folder and everything below it; "platform/ui" becomes the target "platform_ui".
# Each library has an include root of its own that shows that folder alone, so an #include of anything
# it does not name fails to compile. USES is passed on to whoever links it; HIDES is not.
function(gorvane_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;HIDES")
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    gorvane_expose(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
endfunction()

# Lets a target, and whoever links it, include a file or folder by its path from the current source folder.
function(gorvane_expose target path)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
