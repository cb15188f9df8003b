#pragma once
// Failures of the data folder's storage (read-only, full, locked by another copy, a disk
// error, a damaged file) in plain words, wherever the program meets them: the windows' saves
// and reads, and the sign-in, which opens the folder before any window exists.
#include <QString>

namespace ar {

// Why the data folder's storage refused a statement, in plain words ("the disk that holds
// the data folder is full"), from the provider's text: read-only, full, locked by another
// copy, a disk error, a damaged file. Empty for any other failure. For these ErrorDescription answers
// "Nothing was saved: <why>. ..." in place of the provider's text.
QString StorageFailureCause(const QString& providerText);

// The failure is only that another copy of the program holds the data: nothing is wrong
// with it, and the same statement will do once the other copy has finished.
bool LockedByAnotherCopy(const QString& providerText);

// What to do about it, as the end of a sentence: "try again when this is mended"; for data
// locked by another copy, "try again when the other copy has finished"; for a damaged file,
// put it back from the data folder's backup.
QString StorageFailureRemedy(const QString& providerText);

// What to do about a damaged file of the data folder (`file`, or one not known), as the end of
// a sentence: every file put back from one backup, with the program closed.
QString DamagedFileRemedy(const QString& file);

// Where the program was reading (a window opening on its data, the sign-in): "The data could
// not be read: <why>. ..." for the storage failures above; empty for any other failure.
// Nothing was entered there, so nothing is said to be kept.
QString StorageReadFailure(const QString& providerText);

}  // namespace ar
