#pragma once
// The distributor's contact record: whom the user contacts and where a newer version and the
// order form of the SMS module are found. Its values are a data file of the distribution
// ("CONTACT", built into the program from data/distribution/CONTACT.ini): one section per
// country code of a build, "[0]" to "[7]", and "[autre]" for any other code, each holding
// "Cle=valeur" lines; blank lines and lines beginning with "#" are passed over.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace brevanor {

struct TypeInfosBrevanor {
  std::string Societe;             // company name
  std::string Adresse2;            // second address line
  std::string Adresse3;            // third address line
  std::string SiteWeb;             // web site address
  std::string EMail;               // support e-mail address
  std::string Telephone;           // telephone number(s)
  std::string Fax;                 // fax number
  std::string FaxDemandes;         // fax number to which requests are sent
  std::string PageTelechargement;  // address of the download page
  std::string SuffixeCommandeSMS;  // query suffix of the SMS module's order form
  bool operator==(const TypeInfosBrevanor&) const = default;
};

// The keys of the ten fields, in their order.
inline constexpr std::array<std::string_view, 10> ClesInfosBrevanor = {
    "Societe", "Adresse2", "Adresse3", "SiteWeb", "EMail", "Telephone", "Fax", "FaxDemandes",
    "PageTelechargement", "SuffixeCommandeSMS"};

// Bounds of the file: its size, a line's length.
inline constexpr std::size_t TailleMaxFichierContact = 64 * 1024;
inline constexpr std::size_t LongueurMaxLigneContact = 1024;

// Reads the whole file and fills the record (cleared first) from the section of that country
// code. False, with the record empty and the fault in erreur, on a file too large, a line too
// long, a line that is no section and holds no "=", a key outside a section or unknown, a key
// given twice in a section, a section unknown or given twice, or a value that is not UTF-8.
// A section absent from a sound file leaves the record empty.
bool LireInfosBrevanor(std::string_view contenu, int codePays, TypeInfosBrevanor& infos, std::string& erreur);

// The record of that country code from the file built into the program (this build's code by
// default); empty fields when the file cannot be read.
TypeInfosBrevanor InfosBrevanor(int codePays);
TypeInfosBrevanor InfosBrevanor();

// The address of the SMS module's order form: the download page, then the query suffix.
std::string AdresseCommandeSMS(const TypeInfosBrevanor& infos);

}  // namespace brevanor
