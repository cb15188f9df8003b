#pragma once
// The code look-up component: the listings of addresses, doctors, religions,
// nationalities and of the charge items of the hospital's sections, over the connection
// start-up gives it. SearchListing takes the entry that the search text names exactly
// (its code or its whole name) and otherwise, in search mode, shows the listing as the
// component's own modal pick list; the entry found or chosen is then read from the
// listing's result record.
#include "platform/db/Connection.h"
#include <QString>

namespace ar {

// The result records of the listings.
struct AddressItem {
    QString ResultCode;  // the zip code
    QString Town;
    QString Province;
};

struct DoctorItem {
    QString ResultCode;  // the doctor's code
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

struct ReligionItem {
    QString ResultCode;
    QString Religion;
};

struct NationalityItem {
    QString ResultCode;
    QString Nationality;
};

// A charge item: its code and its prices by the patient's rate class A to H.
struct ChargeItem {
    QString ResultCode;
    double RateA = 0;
    double RateB = 0;
    double RateC = 0;
    double RateD = 0;
    double RateE = 0;
    double RateF = 0;
    double RateG = 0;
    double RateH = 0;
};

// Each section's item record names its description after the section.
struct AudioExamItem : ChargeItem { QString AudioExam; };
struct CTExamItem : ChargeItem { QString CTExam; };
struct HSExamItem : ChargeItem { QString HSExam; };
struct LABExamItem : ChargeItem { QString LABEXAM; };
struct NuclearExamItem : ChargeItem { QString NuclearExam; };
struct OtherRevenueItem : ChargeItem { QString OtherRevenue; };
struct PTExamItem : ChargeItem { QString PTExam; };
struct RTSExamItem : ChargeItem { QString RTSExam; };
struct UltraSoundItem : ChargeItem { QString ultraExam; };
struct XRayExamItem : ChargeItem { QString XRayExam; };

class clsCodeSearch {
public:
    virtual ~clsCodeSearch() = default;

    // The listing types.
    static constexpr int ListAddress = 0;
    static constexpr int ListDoctor = 1;
    static constexpr int ListReligion = 2;
    static constexpr int ListNationality = 7;
    static constexpr int ListAudioExam = 12;     // section AU
    static constexpr int ListCTExam = 14;        // section CT
    static constexpr int ListHSExam = 17;        // section HS
    static constexpr int ListLABExam = 18;       // section LB
    static constexpr int ListNuclearExam = 20;   // section NU
    static constexpr int ListOtherRevenue = 21;  // the section of OtherSectionID
    static constexpr int ListPTExam = 23;        // section PT
    static constexpr int ListRTSExam = 25;       // section PA
    static constexpr int ListUltraSound = 27;    // section US
    static constexpr int ListXRayExam = 29;      // section XR

    QString MTS_Server;
    // Whether a text that names no entry exactly opens the listing to choose from; without
    // search mode only an exact entry is found.
    bool SearchMode = false;
    ConnectionPtr Connection;
    QString CompanyName;
    // The section whose other charge items listing 21 shows.
    QString OtherSectionID;

    // Empties the result records; called once before the first look-up.
    void Initialize_Classes();
    bool Initialized() const { return m_initialized; }

    // True when an entry of the listing was found or chosen for the text; it is then in the
    // listing's result record. False for a listing type the component does not have, and
    // when nothing was found or chosen (the record keeps what it held). A failing statement
    // reaches the caller.
    virtual bool SearchListing(const QString& searchText, int listingType);

    AddressItem AddressRecord;
    DoctorItem DoctorRecord;
    ReligionItem ReligionRecord;
    NationalityItem NationalityRecord;
    AudioExamItem AudioExamRecord;
    CTExamItem CTExamRecord;
    HSExamItem HSExamRecord;
    LABExamItem LABExamRecord;
    NuclearExamItem NuclearExamRecord;
    OtherRevenueItem OtherRevenueRecord;
    PTExamItem PTExamRecord;
    RTSExamItem RTSExamRecord;
    UltraSoundItem UltraSoundRecord;
    XRayExamItem XRayExamRecord;

private:
    bool m_initialized = false;
};

}  // namespace ar
