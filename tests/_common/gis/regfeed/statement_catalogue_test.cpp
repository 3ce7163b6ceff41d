// The same cases against regfeed's build of the wrapper.
#include "../statement_catalogue_test.cpp"
