file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")

# add_precompiled_headers(NAME library header...): a target for others to REUSE_FROM.
# No two builds of a precompiled header are alike, so ccache is given a checksum of the headers' text in its place.
function(add_precompiled_headers name library)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt ${library})
    list(TRANSFORM ARGN REPLACE ".+" "<\\0>" OUTPUT_VARIABLE headers)
    target_precompile_headers(${name} PRIVATE ${headers})

    list(TRANSFORM ARGN PREPEND "-include" OUTPUT_VARIABLE includes)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -P ${includes} -x c++ /dev/null OUTPUT_VARIABLE text)
    string(SHA256 checksum "${text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum ${checksum})
endfunction()

set(COMMON_HEADERS
    algorithm array atomic chrono coroutine deque filesystem functional map memory mutex optional set span stdexcept
    string thread unordered_map variant vector fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp tsl/ordered_map.h)
# Under ThreadSanitizer every layer and test reads protobuf's headers laid out as the shared library has them. The
# programs take no precompiled header, so their one source must not include a schema.
if(AEROVANT_SANITIZERS MATCHES "thread")
    list(APPEND COMMON_HEADERS ${PROJECT_SOURCE_DIR}/cmake/protobuf_layout.h)
endif()
add_precompiled_headers(common_headers "" ${COMMON_HEADERS})

set(LAYER_RULES ${PROJECT_BINARY_DIR}/layer_rules.cmake)
file(WRITE ${LAYER_RULES} "")

# add_layer(FOLDER [EXCEPT subfolder...] [USES layer...] [LINKS library...])
# The target is named after the folder, with underscores. The "layers" test holds its includes to what it USES.
function(add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT;USES;LINKS")
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(subfolder IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${subfolder}/")
    endforeach()

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/common_headers.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} fmt::fmt PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_headers)

    set(visible ${folder})
    foreach(used IN LISTS arg_USES)
        get_target_property(inherited ${used} VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
    file(APPEND ${LAYER_RULES} "list(APPEND layers ${folder})\nset(visible_${name} ${visible})\n")
endfunction()

# add_native_library(FOLDER NAME [SEES layer...] [SOURCES file...] [LINKS library...]): a shared library, beside the
# programs, of the folder's sources and the given ones. It may include the headers of the layers that it SEES without
# linking them, and exports only the names in FOLDER/exports.map. No layer may include its headers: the programs find
# it at run time.
function(add_native_library folder name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SEES;SOURCES;LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.c)
    list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
    add_library(${name} SHARED ${sources} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set(exports ${PROJECT_SOURCE_DIR}/${folder}/exports.map)
    target_link_options(${name} PRIVATE -Wl,--version-script=${exports})
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

    set(visible ${folder})
    foreach(seen IN LISTS arg_SEES)
        get_target_property(inherited ${seen} VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    string(REPLACE "/" "_" layer ${folder})
    file(APPEND ${LAYER_RULES} "list(APPEND layers ${folder})\nset(visible_${layer} ${visible})\n")
endfunction()

# add_schemas(FOLDER): compiles the layer's .proto files into it. FOLDER/name.proto is included as "FOLDER/name.pb.h".
function(add_schemas folder)
    string(REPLACE "/" "_" name ${folder})
    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${generated})
    file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.proto)
    list(TRANSFORM schemas REPLACE "(.*)proto$" "${generated}/\\1pb.cc" OUTPUT_VARIABLE sources)
    list(TRANSFORM schemas REPLACE "(.*)proto$" "${generated}/\\1pb.h" OUTPUT_VARIABLE headers)
    add_custom_command(OUTPUT ${sources} ${headers} DEPENDS ${schemas} COMMENT "Compiling the schemas of ${folder}"
        COMMAND protobuf::protoc --cpp_out=${generated} ${schemas} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    target_sources(${name} PRIVATE ${sources})
    target_include_directories(${name} PUBLIC ${generated})
    target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
endfunction()

add_custom_target(programs)

# add_program(NAME SOURCE layer...)
function(add_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
endfunction()
