// Linked with the whole of one engine module and only the modules below it
// (cmake/Layers.cmake): it builds only when the module calls nothing above.
int main() { return 0; }
