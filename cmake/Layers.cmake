# Lets a target, and whatever links it, include the given folders by their own names ("Engine/core/Ref.h",
# "Board/CCLevel.h") and nothing else of the tree. An include against the layering therefore fails the build.
function(publish_folders target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder FILENAME name)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Sets `variable` to the C++ sources below the given folders.
function(sources_below variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
