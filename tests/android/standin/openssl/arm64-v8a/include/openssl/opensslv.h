/* Stands in for the header of an OpenSSL built for Android: the version CMake reads. */
# define OPENSSL_VERSION_MAJOR  3
# define OPENSSL_VERSION_MINOR  0
# define OPENSSL_VERSION_PATCH  0
