#pragma once
// The look-up window of three master files: doctors (look-up type 1), revenue codes (2)
// and doctors' categories (3). Its look-up classes load it hidden; a search that finds
// exactly one row is taken without showing it, otherwise it is shown for the user to
// choose. The chosen code travels back in gLookupResult.
#include "LookupGridWindow.h"

namespace ar {

class frmLookUpNew : public LookupGridWindow {
    Q_OBJECT

public:
    static frmLookUpNew& instance();

    // The look-up protocol of the look-up classes: writes SearchString and LookupType,
    // loads the window, takes a single match without showing the window or else shows
    // it; answers gLookupResult as text (empty when nothing was chosen).
    static QString Run(qint16 lookupType, const QString& searchText);

    // The statement of a search for t by look-up type; empty for an unknown type.
    static QString BuildStatement(qint16 lookupType, const QString& t);

protected:
    QString Caption() const override;
    QString SearchStatement(const QString& t) const override { return BuildStatement(m_lookupType, t); }
    int ResultColumn() const override { return 1; }
    bool TakesSingleRow() const override { return true; }

private:
    frmLookUpNew();
};

// "<column> Like '<text>%'" for a typed beginning of a name: the text's apostrophes are
// doubled and its pattern characters stand for themselves (escaped with "\" and an ESCAPE
// clause, which is added only when the text needs it).
QString LikeBeginning(const QString& column, const QString& text);

}  // namespace ar
