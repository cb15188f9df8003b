#pragma once
#include <QString>
#include <stdexcept>

namespace ar {

// A failed statement. Its text is the database provider's own message, which is what
// the windows' error handlers show.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& description, int nativeError = 0)
        : std::runtime_error(description.toStdString()), m_description(description), m_native(nativeError) {}
    const QString& Description() const { return m_description; }
    int NativeError() const { return m_native; }
    // The statement that failed only read, and no save was open: nothing was being saved
    // (a full disk met by a report's sort is a read that failed, not a save).
    bool WhileReading() const { return m_reading; }
    void SetWhileReading(bool reading) { m_reading = reading; }

private:
    QString m_description;
    int m_native;
    bool m_reading = false;
};

}  // namespace ar
