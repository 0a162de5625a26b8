// Built with -fsanitize=thread, protobuf's map_field.h gives MapFieldBase two more members than the shared library
// was built with, so the library and our code disagree on where a map's fields are and reflection crashes on the first
// map entry it adds. Every translation unit of a thread-sanitised build takes protobuf's headers through here first,
// laid out as the library has them. The sanitiser still sees every access, only protobuf's own sequence check is lost.
#pragma once

#pragma push_macro("__SANITIZE_THREAD__")
#undef __SANITIZE_THREAD__
#include <google/protobuf/map_field.h>
#pragma pop_macro("__SANITIZE_THREAD__")
