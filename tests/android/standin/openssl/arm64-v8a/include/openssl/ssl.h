/* Stands in for the header of an OpenSSL built for Android, where CMake looks for it. */
