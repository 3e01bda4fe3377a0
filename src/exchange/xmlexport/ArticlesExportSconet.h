#pragma once
// The records of the SCONET student file: the guardians (PERSONNE) and the students (ELEVE),
// and the base that writes the whole file. Each record kind is one constant table of its
// fields (property, element, kind of value and limits); the published properties, the element
// names, the checks of the setters and the texts written are made from it once.
//
//   static constexpr std::array Champs{
//       sconetexport::Identifiant("Id_Prv_Per", "ID_PRV_PER"),
//       sconetexport::Texte("Code_Civilite", "CODE_CIVILITE", 1, 1), ...};
//
// Field n is entry n - 1 of Champs (field 0 is "NumeroArticleTableQo").
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "exchange/xmlexport/BaseExportXML.h"
#include "exchange/xmlexport/BlocsExportSconet.h"

namespace brevanor {

// The kind of a field's value.
enum TypeValeurSconet : std::uint8_t {
  VS_Texte,        // a text of Min to Max characters when not empty
  VS_Identifiant,  // a private identifier, 0 to 99999
  VS_Nombre,       // a count, in decimal
  VS_Date,         // a day after 30 December 1899, written "yyyy-mm-dd"
  VS_Booleen,      // "0" or "1" from its state field, nothing when never set
  VS_Etat,         // the state of a boolean (0 never set, 1 false, 2 true), or a count: no element
  VS_Objet,        // a value block
};

struct TChampExportSconet {
  TProprieteDeclaree Propriete;
  const char* Balise = nullptr;
  TypeValeurSconet Valeur = VS_Texte;
  std::uint8_t Min = 0;
  std::uint8_t Max = 0;   // 0: no limit
  std::uint8_t Etat = 0;  // a boolean: the number of its state field
};

namespace sconetexport {
constexpr TChampExportSconet Texte(const char* nom, const char* balise, std::uint8_t max, std::uint8_t min = 0) {
  return {champs::String(nom), balise, VS_Texte, min, max};
}
constexpr TChampExportSconet Identifiant(const char* nom, const char* balise) {
  return {champs::Cardinal(nom), balise, VS_Identifiant};
}
constexpr TChampExportSconet Nombre(const char* nom, const char* balise) {
  return {champs::Cardinal(nom), balise, VS_Nombre};
}
constexpr TChampExportSconet Date(const char* nom, const char* balise) {
  return {champs::TDateTime(nom), balise, VS_Date};
}
constexpr TChampExportSconet Booleen(const char* nom, const char* balise, std::uint8_t etat) {
  return {champs::Booleen(nom), balise, VS_Booleen, 0, 0, etat};
}
constexpr TChampExportSconet Etat(const char* nom) { return {champs::Cardinal(nom), nullptr, VS_Etat}; }
template <class C>
constexpr TChampExportSconet Objet(const char* nom, const char* type, const char* balise) {
  return {champs::Classe<C>(nom, type), balise, VS_Objet};
}

// The published properties and the element names of a table of fields.
template <std::size_t N>
constexpr std::array<TProprieteDeclaree, N> Proprietes(const std::array<TChampExportSconet, N>& champs) {
  std::array<TProprieteDeclaree, N> r{};
  for (std::size_t i = 0; i < N; ++i) r[i] = champs[i].Propriete;
  return r;
}
template <std::size_t N>
constexpr std::array<TBaliseExportXML, N> Balises(const std::array<TChampExportSconet, N>& champs) {
  std::array<TBaliseExportXML, N> r{};
  for (std::size_t i = 0; i < N; ++i) r[i] = {static_cast<std::uint32_t>(i + 1), champs[i].Balise};
  return r;
}
}  // namespace sconetexport

#define BV_OBJET_SCONET(Nom, C, Balise) ::brevanor::sconetexport::Objet<C>(Nom, #C, Balise)

// What the SCONET records share: setters and texts by their table of fields.
class TArticleExportSCONET : public TArticleExportXML {
  BV_ARTICLE_EXPORT_XML(TArticleExportSCONET, TArticleExportXML)

 public:
  virtual std::span<const TChampExportSconet> Declaration() const = 0;
  // The field's entry; nil for field 0 and past the table.
  const TChampExportSconet* DeclarationChamp(std::int32_t champ) const;

  // A refused value is not stored and gives an error on its field.
  void SetTexte(std::int32_t champ, const std::string& texte);
  void SetIdentifiant(std::int32_t champ, std::int64_t valeur);
  void SetDate(std::int32_t champ, double date);
  void SetBooleenSconet(std::int32_t champ, bool valeur);
  // The value true only when it was set true.
  bool GetBooleenSconet(std::int32_t champ) const;
  // The block of the field; nil when none.
  template <class C>
  C* Bloc(std::int32_t champ) const {
    return dynamic_cast<C*>(GetObjet(champ));
  }

  // Booleans from their state, dates as "yyyy-mm-dd" (nothing for no date), states empty.
  std::string ValeurTexte(std::int32_t champ) override;
};

// PERSONNE: a guardian.
class TArticlePersonneExportSCONET : public TArticleExportSCONET {
  BV_ARTICLE_EXPORT_XML(TArticlePersonneExportSCONET, TArticleExportSCONET)

 public:
  enum : std::int32_t {
    Id_Prv_Per = 1, Code_Civilite, Nom, Prenom, Adresse, Communication_Adresse, Code_Situation, Code_Profession,
    Tel_Personnel, Tel_Professionnel, Tel_Portable, Enfant_A_Charge, Enfant_A_Charge_2nd_Degre,
    _Communication_Adresse, _NbreElevesValideACharge
  };
  static constexpr std::array Champs{
      sconetexport::Identifiant("Id_Prv_Per", "ID_PRV_PER"),
      sconetexport::Texte("Code_Civilite", "CODE_CIVILITE", 1, 1),
      sconetexport::Texte("Nom", "NOM", 25),
      sconetexport::Texte("Prenom", "PRENOM", 25),
      BV_OBJET_SCONET("Adresse", TAdresseExportSconet, "ADRESSE"),
      sconetexport::Booleen("Communication_Adresse", "COMMUNICATION_ADRESSE", _Communication_Adresse),
      sconetexport::Texte("Code_Situation", "CODE_SITUATION", 1, 1),
      sconetexport::Texte("Code_Profession", "CODE_PROFESSION", 2),
      sconetexport::Texte("Tel_Personnel", "TEL_PERSONNEL", 15),
      sconetexport::Texte("Tel_Professionnel", "TEL_PROFESSIONNEL", 15),
      sconetexport::Texte("Tel_Portable", "TEL_PORTABLE", 15),
      sconetexport::Nombre("Enfant_A_Charge", "ENFANT_A_CHARGE"),
      sconetexport::Nombre("Enfant_A_Charge_2nd_Degre", "ENFANT_A_CHARGE_2ND_DEGRE"),
      sconetexport::Etat("_Communication_Adresse"),
      sconetexport::Etat("_NbreElevesValideACharge")};
  static constexpr auto Balises = sconetexport::Balises(Champs);
  static constexpr const char* NomIndexIdentifiant = "IndexPersonneParIDPrive";

  static void DeclarerIndex(TTable* table);
  std::span<const TChampExportSconet> Declaration() const override { return Champs; }
  // Fields 1, 2, 3, 4, 7 and 8 are required; a guardian is valid without any error.
  bool Verifier() override;
};

// ELEVE: a student.
class TArticleEleveExportSCONET : public TArticleExportSCONET {
  BV_ARTICLE_EXPORT_XML(TArticleEleveExportSCONET, TArticleExportSCONET)

 public:
  enum : std::int32_t {
    ID_Prv_Ele = 1, ID_National, Nom, Prenom, Prenom2, Prenom3, Code_Pays_Nat, Date_Naiss, Code_Sexe, Code_Pays,
    Code_Commune_Insee_Naiss, Ville_Naiss, Adresse, Tel_Personnel, Tel_Professionnel, Tel_Portable,
    Adhesion_Transport, Code_Regime, Sortant, Doublement, Bourses, Responsables_Eleve, Scolarite_Active,
    Etablissement_An_Dernier, _Adhesion_Transport, _Doublement
  };
  static constexpr std::array Champs{
      sconetexport::Identifiant("ID_Prv_Ele", "ID_PRV_ELE"),
      sconetexport::Texte("ID_National", "ID_NATIONAL", 11, 11),
      sconetexport::Texte("Nom", "NOM", 25),
      sconetexport::Texte("Prenom", "PRENOM", 25),
      sconetexport::Texte("Prenom2", "PRENOM2", 25),
      sconetexport::Texte("Prenom3", "PRENOM3", 25),
      sconetexport::Texte("Code_Pays_Nat", "CODE_PAYS_NAT", 3),
      sconetexport::Date("Date_Naiss", "DATE_NAISS"),
      sconetexport::Texte("Code_Sexe", "CODE_SEXE", 1),
      sconetexport::Texte("Code_Pays", "CODE_PAYS", 3),
      sconetexport::Texte("Code_Commune_Insee_Naiss", "CODE_COMMUNE_INSEE_NAISS", 5, 5),
      sconetexport::Texte("Ville_Naiss", "VILLE_NAISS", 32),
      BV_OBJET_SCONET("Adresse", TAdresseExportSconet, "ADRESSE"),
      sconetexport::Texte("Tel_Personnel", "TEL_PERSONNEL", 15),
      sconetexport::Texte("Tel_Professionnel", "TEL_PROFESSIONNEL", 15),
      sconetexport::Texte("Tel_Portable", "TEL_PORTABLE", 15),
      sconetexport::Booleen("Adhesion_Transport", "ADHESION_TRANSPORT", _Adhesion_Transport),
      sconetexport::Texte("Code_Regime", "CODE_REGIME", 2),
      BV_OBJET_SCONET("Sortant", TSortantExportSconet, ""),
      sconetexport::Booleen("Doublement", "DOUBLEMENT", _Doublement),
      BV_OBJET_SCONET("Bourses", TBoursesExportSconet, "BOURSES"),
      BV_OBJET_SCONET("Responsables_Eleve", TResponsablesEleveExportSconet, "RESPONSABLES_ELEVE"),
      BV_OBJET_SCONET("Scolarite_Active", TScolariteActiveExportSconet, "SCOLARITE_ACTIVE"),
      BV_OBJET_SCONET("Etablissement_An_Dernier", TEtablissementAnDernierExportSconet, "ETABLISSEMENT_AN_DERNIER"),
      sconetexport::Etat("_Adhesion_Transport"),
      sconetexport::Etat("_Doublement")};
  static constexpr auto Balises = sconetexport::Balises(Champs);
  static constexpr const char* NomIndexNomPrenomDate = "IndexEleveParNomPrenomDateNaissance";
  static constexpr const char* NomIndexIdentifiant = "IndexEleveParID_Prv_Ele";

  static void DeclarerIndex(TTable* table);
  std::span<const TChampExportSconet> Declaration() const override { return Champs; }
  // The required fields (the town code of birth in France, its name elsewhere), then each
  // guardian looked up among the guardians written: the first must have an address and each
  // a kinship. A student who passes counts one more exported student on each guardian.
  bool Verifier() override;
  // Valid when each of its errors is on the current schooling or one of its options.
  bool EstValide() const override;
};

// The special field codes of the errors.
namespace codesexport {
inline constexpr std::int32_t SansClasseSansEtablissement = 2147483640;
inline constexpr std::int32_t ResponsableRefuse = 2147483641;
inline constexpr std::int32_t LienParenteRefuse = 2147483642;
inline constexpr std::int32_t SortantRefuse = 2147483643;
// Student side: an option of last year refused; guardian side: kinship missing.
inline constexpr std::int32_t OptionAnDernier = 2147483644;
inline constexpr std::int32_t LienParenteManquant = 2147483644;
// Student side: an option of the current schooling refused; guardian side: no address.
inline constexpr std::int32_t OptionScolariteActive = 2147483645;
inline constexpr std::int32_t AdresseResponsableManquante = 2147483645;
// Student side: last year's school refused; guardian side: profession and situation apart.
inline constexpr std::int32_t ScolariteAnDernier = 2147483646;
inline constexpr std::int32_t ProfessionSituation = 2147483646;
inline constexpr std::int32_t PasDeResponsable = 100;
inline constexpr std::int32_t PasDEleve = 101;
}  // namespace codesexport

BV_EXCEPTION_EXPORT_XML(TExceptionBaseExportElevesSCONET)

// The base of the student file: its guardians' and students' tables, and the whole file.
class TBaseExportElevesSCONET : public TBaseExportSCONET {
  BV_CLASSE(TBaseExportElevesSCONET)

 public:
  explicit TBaseExportElevesSCONET(std::string logiciel, THorloge horloge = platform::MaintenantLocal)
      : TBaseExportSCONET("TBaseExportElevesSCONET", std::move(logiciel), std::move(horloge)) {}
  // PERSONNES of PERSONNE in the order of their identifiers, then ELEVES of ELEVE in the
  // order of name, first name and birth date. A failure raises "Echec de l'initialisation des
  // tables : " and its reason.
  void DeclarerTables() override;
  // IMPORT_ELEVES VERSION, PARAMETRES, then DONNEES with the guardians and the students.
  void ExporterXML(IFormatter* formatter) override;

  TTableExportXML* GetPersonnes() const { return Personnes; }
  TTableExportXML* GetEleves() const { return Eleves; }

 private:
  TTableExportXML* Personnes = nullptr;  // the base's
  TTableExportXML* Eleves = nullptr;
};

}  // namespace brevanor
