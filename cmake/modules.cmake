# How the source folders become targets.

# What every file is compiled with.
add_library(parade_common INTERFACE)
include(${CMAKE_CURRENT_LIST_DIR}/device_guard.cmake)
target_include_directories(parade_common INTERFACE ${CMAKE_SOURCE_DIR}/src ${PARADE_DRIVER_HEADERS_DIR})
target_compile_definitions(parade_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY GLM_FORCE_LEFT_HANDED)
target_link_libraries(parade_common INTERFACE fmt::fmt glm::glm Threads::Threads)

# Every module together; executables link this. The modules are object libraries because component types register
# themselves and are named only by data, so a linker would drop them from an archive.
add_library(parade_modules INTERFACE)

# Adds each folder that has a CMakeLists.txt directly below the given ones.
function(parade_add_folders)
    foreach(parent IN LISTS ARGN)
        file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Makes `target` build every target that the folders below `folder` have declared so far.
function(parade_depend_on_subfolders target folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        get_property(declared DIRECTORY ${subfolder} PROPERTY BUILDSYSTEM_TARGETS)
        if(declared)
            add_dependencies(${target} ${declared})
        endif()
        parade_depend_on_subfolders(${target} ${subfolder})
    endforeach()
endfunction()

# The sources of the current folder and below, less those of folders that have a CMakeLists.txt of their own.
function(parade_own_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# parade_module(<name> [LINK <library>...] [EXCLUDE <file>...]) makes the current folder a module. The headers of the
# libraries it links are visible to this module alone.
function(parade_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINK;EXCLUDE")
    parade_own_sources(sources)
    if(ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${ARG_EXCLUDE})
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC parade_common PRIVATE ${ARG_LINK})
    target_link_libraries(parade_modules INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
