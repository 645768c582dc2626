# evermarch_layer(FOLDER [LAYER...]) makes the library evermarch_<name of FOLDER> of the sources in
# FOLDER, on top of the layers named.
#
# Its headers are included as "<name>/Header.h" through a link in the build folder that only its
# users have on their include path, so an include that points the wrong way does not compile.
function(evermarch_layer folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(evermarch_${name} STATIC ${sources})

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${name} SYMBOLIC)
    target_include_directories(evermarch_${name} PUBLIC ${includes})

    list(TRANSFORM ARGN PREPEND evermarch_ OUTPUT_VARIABLE below)
    target_link_libraries(evermarch_${name} PUBLIC ${below})
    set_target_properties(evermarch_${name} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()
