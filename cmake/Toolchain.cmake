# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wfloat-conversion -Werror)
# Table rows name only the columns in which they differ from the defaults.
add_compile_options(-Wno-missing-field-initializers)
# Fades and swings count frames by their rounding error, so no fused multiply-add.
add_compile_options(-ffp-contract=off)

if(NILO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(NILO_CCACHE ccache)
if(NILO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${NILO_CCACHE})
endif()

find_program(NILO_MOLD mold)
if(NILO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Keeps the sanitizers out of the targets of the current folder.
function(nilo_without_sanitizers)
    if(NILO_SANITIZE)
        add_compile_options(-fno-sanitize=all -O2)
        add_link_options(-fno-sanitize=all)
    endif()
endfunction()
