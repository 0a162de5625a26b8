# What the application calls itself: compiled into one source, and written beside the programs as "BuildInfo".
set(PRODUCT_COMPANY Orlo)
set(PRODUCT_IDENTIFIER com.orlo.aerovant)
math(EXPR PRODUCT_VERSION_CODE "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR AEROVANT_SANITIZERS)
    set(PRODUCT_IS_DEVELOPMENT true)
else()
    set(PRODUCT_IS_DEVELOPMENT false)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/product/product_values.h CONTENT [[
#define PRODUCT_NAME "${PROJECT_NAME}"
#define PRODUCT_IDENTIFIER "${PRODUCT_IDENTIFIER}"
#define PRODUCT_VERSION "${PROJECT_VERSION}"
#define PRODUCT_VERSION_CODE ${PRODUCT_VERSION_CODE}
#define PRODUCT_IS_DEVELOPMENT ${PRODUCT_IS_DEVELOPMENT}
]])
set_source_files_properties(platform/product.cpp PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/product)

# Runs with every build. The game reads the file when it starts, so nothing is compiled or linked again for it.
add_custom_target(build_info
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${PROJECT_BINARY_DIR}/BuildInfo.txt -DNAME=${PROJECT_NAME}
            -DVERSION=${PROJECT_VERSION} -DCOMPANY=${PRODUCT_COMPANY} -DIDENTIFIER=${PRODUCT_IDENTIFIER}
            -DIS_DEVELOPMENT=${PRODUCT_IS_DEVELOPMENT} -P ${PROJECT_SOURCE_DIR}/cmake/write_build_info.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Writing the build description")
add_dependencies(content build_info)
