// Replays a fuzz target's corpus without libFuzzer: every file named, and every file of every
// folder named, goes once through LLVMFuzzerTestOneInput. A crash fails the run; the input
// being read is printed first, so the log names it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

// The fuzz target's entry point, defined by the target this replayer is linked with; its return
// value is ignored at the call below.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

constexpr const char *kUsage =
    "usage: %s CORPUS...\n"
    "Feeds each file (or each file of each folder) to the fuzz target once, as libFuzzer would\n"
    "replay it. Exits 0 when every input was read, 1 on a missing or empty corpus.\n";

// A plain file yields itself. A folder yields its regular, non-hidden files sorted by name,
// without descending into subfolders. A missing path yields an empty list, which main treats as an
// error.
QStringList inputsOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return info.isFile() ? QStringList{path} : QStringList{};
    QStringList files;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

bool replay(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(file), qPrintable(f.errorString()));
        return false;
    }
    const QByteArray bytes = f.readAll();
    // The name is printed and flushed before the target runs, so if this input crashes the
    // process, the last line of output names it.
    std::printf("%s (%lld bytes)\n", qPrintable(file), static_cast<long long>(bytes.size()));
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // No arguments is a usage error and exits 1; asking for help exits 0.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::printf(kUsage, argv[0]);
        return argc < 2 ? 1 : 0;
    }
    qsizetype replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QStringList files = inputsOf(path);
        // The run stops at the first path with nothing to replay, even if earlier paths were
        // already replayed.
        if (files.isEmpty()) {
            std::fprintf(stderr, "%s: no inputs\n", argv[i]);
            return 1;
        }
        for (const QString &file : files) {
            if (!replay(file))
                return 1;
            ++replayed;
        }
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(replayed));
    return 0;
}
