# Declares the current folder as a layer: a library whose headers are included as "<folder>/...".
# Only targets that link the layer can see that name, so an include across layers fails to build.
function(nilo_layer target)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${include_root})
endfunction()

# Adds every source file of the current folder to a target.
function(nilo_add_sources target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds every folder directly under `parent` that has a CMakeLists.txt.
function(nilo_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list_file IN LISTS lists)
        cmake_path(GET list_file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
