# One library per source folder, seeing only its own headers and those of the libraries it
# links.
#
#   ewidar_library(<name> <folder> [AUTOMOC] [FILES <file>... | EXCLUDE <file>...]
#                  [DEPS <target>...] [PRIVATE_DEPS <target>...])
#
# The sources are every .cpp and .h under src/<folder> (or only FILES, or all but
# EXCLUDE, names relative to the folder). The library's include root is a folder of its
# own in the build tree, ${CMAKE_BINARY_DIR}/include/<name>, holding <folder> as a link
# to the source folder (or, for a library built from part of a folder, a folder of links
# to its own headers only). The root is exported PUBLIC, so a library sees the headers of
# exactly the libraries it links (DEPS, also PUBLIC) and "#include "<folder>/X.h"" of a
# library above or beside it fails to compile. Everything it links but does not show to
# the libraries above it goes in PRIVATE_DEPS.
function(ewidar_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "AUTOMOC" "" "FILES;EXCLUDE;DEPS;PRIVATE_DEPS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "ewidar_library(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
    if(arg_FILES)
        list(TRANSFORM arg_FILES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        foreach(file IN LISTS arg_EXCLUDE)
            list(REMOVE_ITEM sources ${dir}/${file})
        endforeach()
    endif()

    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${root})
    if(arg_FILES OR arg_EXCLUDE)
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.h$")
                file(RELATIVE_PATH header ${dir} ${source})
                if(header MATCHES "/")
                    message(FATAL_ERROR "ewidar_library(${name}): ${header} lies in a subfolder; "
                                        "a library built from part of a folder takes its top level only")
                endif()
                file(CREATE_LINK ${source} ${root}/${folder}/${header} SYMBOLIC)
            endif()
        endforeach()
    else()
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_DEPS} PRIVATE ${arg_PRIVATE_DEPS} ewidar_warnings)
    if(arg_AUTOMOC)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
endfunction()
