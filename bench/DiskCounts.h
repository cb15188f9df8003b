#pragma once
// What a bench's work costs the disk: the syncs of the data folder's files (each asks the
// disk to hold what was written before going on) and the files deleted (a rollback journal
// at the end of each save), counted by a layer over SQLite's own file access. Installed
// before the bench's server opens, it counts every connection of the process.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace ar::bench {

struct DiskCounts {
    long long syncs = 0;
    long long deletions = 0;
};

inline DiskCounts& DiskCounted() {
    static DiskCounts counts;
    return counts;
}

namespace diskcounts {

inline sqlite3_vfs*& Base() {
    static sqlite3_vfs* base = nullptr;
    return base;
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the file of the layer below, right after this one
};

inline sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

inline int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
inline int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xWrite(Real(f), b, n, o); }
inline int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); }
inline int Sync(sqlite3_file* f, int flags) {
    ++DiskCounted().syncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); }
inline int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
inline int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
inline int CheckReservedLock(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
inline int FileControl(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
inline int ShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) { return Real(f)->pMethods->xShmMap(Real(f), i, s, e, p); }
inline int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); }
inline void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
inline int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); }
inline int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

inline const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods methods = {3,        Close,     Read,     Write,    Truncate,   Sync,     FileSize,
                                               Lock,     Unlock,    CheckReservedLock,   FileControl, SectorSize,
                                               DeviceCharacteristics, ShmMap,   ShmLock,  ShmBarrier, ShmUnmap, Fetch,
                                               Unfetch};
    return methods;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    const int rc = Base()->xOpen(Base(), name, file->real, flags, outFlags);
    // A file the layer below did not open is not closed through this one either.
    f->pMethods = file->real->pMethods ? &Methods() : nullptr;
    return rc;
}

inline int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    ++DiskCounted().deletions;
    return Base()->xDelete(Base(), name, syncDir);
}

}  // namespace diskcounts

// Lays the counting layer over the default file access and makes it the default; once.
inline void CountDisk() {
    static sqlite3_vfs vfs;
    if (diskcounts::Base()) return;
    diskcounts::Base() = sqlite3_vfs_find(nullptr);
    vfs = *diskcounts::Base();
    vfs.zName = "diskcounts";
    vfs.pNext = nullptr;
    vfs.szOsFile = int(sizeof(diskcounts::File)) + diskcounts::Base()->szOsFile;
    vfs.xOpen = diskcounts::Open;
    vfs.xDelete = diskcounts::Delete;
    if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) {
        fprintf(stderr, "cannot count the disk's work\n");
        std::exit(1);
    }
}

}  // namespace ar::bench
