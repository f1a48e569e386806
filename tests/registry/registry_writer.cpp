// Writes generation after generation of a large settings file until killed.
// Each generation n holds "Gen" = n and "Blob" = 64 KiB of the byte n % 256.
#include "registry/Registry.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: registry_writer <settings file>\n");
        return 2;
    }
    registry::Store store(QString::fromLocal8Bit(argv[1]));
    for (int generation = 1;; ++generation) {
        registry::Registry key(store);
        key.OpenKey(QStringLiteral("SOFTWARE\\Test"), true);
        key.WriteInteger(QStringLiteral("Gen"), generation);
        key.WriteBinary(QStringLiteral("Blob"), QByteArray(64 * 1024, char(generation % 256)));
        if (!key.CloseKey())
            return 1;
    }
}
