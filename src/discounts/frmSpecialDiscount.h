#pragma once
// "Special Discount": the special items of one admission under one discount type, each with
// its department, description, amount and discount, as the server lists them. The discount
// window sets the two properties and shows it modally; it only displays.
#include <QDialog>
#include <QString>

class QTableWidget;

namespace ar {

class frmSpecialDiscount : public QDialog {
    Q_OBJECT
public:
    static frmSpecialDiscount& instance();
    static void Unload();

    // Input properties, set by the caller before each showing.
    QString AdmissionNumber;
    QString DiscountType;

    // Lays the list out, loads it and shows the window modally.
    void ShowModal();
    void Form_Load();

    QTableWidget* mshList = nullptr;

private:
    frmSpecialDiscount();
    void FormatSpecialDiscountGrid();
    void LoadSpecialDiscounts();
};

}  // namespace ar
