# Lets the users of TARGET include the headers in FOLDER as "<name of FOLDER>/Header.h".
#
# The way leads through a link in the build folder that nobody else has on the include path, so an
# include that points the wrong way does not compile.
function(evermarch_offer_headers target folder)
    cmake_path(GET folder FILENAME name)
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${includes})
endfunction()

# evermarch_layer(FOLDER [LAYER...]) makes the library evermarch_<name of FOLDER> of the sources in
# FOLDER, on top of the layers named.
function(evermarch_layer folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(evermarch_${name} STATIC ${sources})
    evermarch_offer_headers(evermarch_${name} ${folder})

    list(TRANSFORM ARGN PREPEND evermarch_ OUTPUT_VARIABLE below)
    target_link_libraries(evermarch_${name} PUBLIC ${below})
endfunction()
