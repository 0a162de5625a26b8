# The build number is the count of commits, or 0 outside a checkout.
execute_process(COMMAND git rev-list --count HEAD OUTPUT_VARIABLE number OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT number)
    set(number 0)
endif()
string(TIMESTAMP date "%Y-%m-%d" UTC)
if(IS_DEVELOPMENT)
    set(is_retail false)
else()
    set(is_retail true)
endif()

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [=[
[BuildInfo]
AppVersion: ${VERSION}
BuildNumber: ${number}
BuildDate: ${date}
IsRetail: ${is_retail}
IsEngineDevelopment: ${IS_DEVELOPMENT}
CompanyName: ${COMPANY}
ProductName: ${NAME}
iPhoneBundleIdentifier: ${IDENTIFIER}
]=])
