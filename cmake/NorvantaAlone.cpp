// The program a library of src/ is linked into alone, for the layer check
// (cmake/NorvantaLayers.cmake): it is made, never run.
int main()
{
    return 0;
}
