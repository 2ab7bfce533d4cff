# vyx_layer(NAME [USES layers and libraries...] [PRIVATE libraries...] [EXCLUDE regex])
#
# Builds the current folder as the library vyx_NAME. Its headers are reached as "NAME/...", and only by targets
# that link to it: an include against the direction of the layers fails to build.
function(vyx_layer name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)

    add_library(vyx_${name} STATIC ${sources})
    target_include_directories(vyx_${name} PUBLIC ${include_root})
    target_link_libraries(vyx_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# vyx_precompile(TARGET headers...)
#
# A precompiled header differs from checkout to checkout, which would spoil the compiler cache. The headers in it
# are among each source's dependencies anyway, so the cache is given a fixed sum in its place.
function(vyx_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    target_compile_options(${target} PUBLIC "SHELL:-Xclang -fno-pch-timestamp")
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

# Keeps a target optimised in the unoptimised build types: for inner loops that everything else waits on.
function(vyx_always_optimise target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:-O2> $<$<CONFIG:Sanitize>:-O1>)
endfunction()
