// There is no JNI_OnLoad: the first toolkit builds the tables and installs the fault handler. CMake wants a source all
// the same.
