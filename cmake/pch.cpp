// Owner of the libraries' shared precompiled header.
