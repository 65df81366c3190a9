// The bench's floor for a plain C++ program: process start and the loading
// of the C++ standard library, nothing else (it builds one string so the
// library is really needed, as the QR tool needs it).

#include <string>

int main(int argc, char *argv[])
{
    const std::string name = argc > 0 ? argv[0] : "";
    return name.empty() ? 1 : 0;
}
