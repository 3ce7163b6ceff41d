// The same cases against regfeed's build of the wrapper.
#include "../map_info_functions_test.cpp"
