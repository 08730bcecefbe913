// Loading the library does nothing: the first toolkit sets up what there is to set up. CMake wants a source all the
// same.
