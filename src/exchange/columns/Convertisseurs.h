#pragma once
// The standard fields of the column imports and exports: each turns the text of a cell
// into a typed value, checks it against its rules and reports what it had to change (a
// status exception), and turns the value back into text. Mode 1 corrects silently what can
// be corrected and raises only when the line cannot be imported; mode 0 raises at the first
// anomaly, so that the simulation can show it in the cell.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "containers/TemplateAssociation.h"
#include "core/objects/Duree.h"
#include "exchange/columns/ImportExport.h"

namespace brevanor {

// A converter's remark: 1 the value will be corrected, 3 it is refused and replaced by the
// default, 4 the line cannot be imported (the simulation also uses 0, no remark, and 5,
// correspondence refused).
class EExceptionImportStatut : public EExceptionImportExport {
 public:
  EExceptionImportStatut(std::uint8_t statut, const std::string& message)
      : EExceptionImportExport(message), Statut(statut) {}
  std::uint8_t Statut;
};

#define BV_EXCEPTION_STATUT(Nom, ...)                       \
  class Nom : public EExceptionImportStatut {               \
   public:                                                  \
    explicit Nom(__VA_ARGS__);                              \
  };
BV_EXCEPTION_STATUT(EExceptionImportExportTrim, std::uint8_t statut = 1)
BV_EXCEPTION_STATUT(EExceptionImportExportCaractereIncorrect, std::string_view valeur, std::uint8_t statut = 1)
BV_EXCEPTION_STATUT(EExceptionImportExportChampsMultiples, const std::string& texte, std::uint8_t statut = 1)
BV_EXCEPTION_STATUT(EExceptionImportExportDureeMultiplePasHoraire, std::string_view pas, std::uint8_t statut = 1)
BV_EXCEPTION_STATUT(EExceptionImportExportChaineVide, std::string_view libelle, std::uint8_t statut = 3)
BV_EXCEPTION_STATUT(EExceptionImportExportFormatEntier, std::string_view valeur, std::uint8_t statut = 3)
BV_EXCEPTION_STATUT(EExceptionImportExportEnumere, std::uint8_t statut, const std::vector<std::string>& valeurs)
BV_EXCEPTION_STATUT(EExceptionImportExportDureeIncorrecte, std::string_view valeur, std::string_view lettreHeure,
                    char decimal, std::uint8_t statut = 3)
// The bounds as texts, the upper first; an empty text is a bound not set.
BV_EXCEPTION_STATUT(EExceptionImportExportHorsBornes, std::uint8_t statut, std::string_view superieure,
                    std::string_view inferieure)
BV_EXCEPTION_STATUT(EExceptionImportExportFormatDate, std::string_view exemple, std::uint8_t statut = 3)
BV_EXCEPTION_STATUT(EExceptionImportExportChaineObligatoireVide, std::string_view libelle, std::uint8_t statut = 4)
#undef BV_EXCEPTION_STATUT

class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut {
 public:
  EExceptionImportExportChaineTropLongue(std::string_view valeur, std::int32_t longueurMax, std::uint8_t statut = 1);
  std::int32_t LongueurMax;
};

// Text to text and text to real, short texts as keys, each answering its null value for a
// missing key (which also removes a key it is given).
struct TValeurReel {
  using TypeValeur = double;
  static int CompareValeur(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
};
class TAssociationStringString
    : public TTemplateAssociation<TTraitsAssociation<TCleChaineCourte, TValeurChaineCourte>> {
  BV_CLASSE(TAssociationStringString)

 public:
  explicit TAssociationStringString(std::string valeurNulle = {}) : TTemplateAssociation(valeurNulle, true, false, false) {}
};
class TAssociationStringDouble : public TTemplateAssociation<TTraitsAssociation<TCleChaineCourte, TValeurReel>> {
  BV_CLASSE(TAssociationStringDouble)

 public:
  explicit TAssociationStringDouble(double valeurNulle = -1.0) : TTemplateAssociation(valeurNulle, true, false, false) {}
};

// The hour letter of durations: "h", or the translation of "WinConstAbreviationHeure".
std::string LettreHeure();

class TChampStdString : public TChampImportExport {
 public:
  static constexpr const char* NomClasse = "TChampStdString";
  using TChampImportExport::TChampImportExport;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override { Valeur = Defaut; }
  bool EstVide() const override { return MemeTexteSansCasse(Valeur, Defaut); }
  void Exporter(std::string& valeur) override;

  std::string Valeur;
  bool PeutEtreVide = true;
  std::int32_t LongueurMax = -1;
  std::string Defaut;
  std::uint8_t Epurer = 0;

 protected:
  // The emptiness rule of the text fields, applied to Valeur.
  void VerifierVide(std::uint8_t mode);
};

// A field of a plain value with its default: reset to the default, empty when equal to it.
template <class T>
class TChampValeur : public TChampImportExport {
 public:
  using TChampImportExport::TChampImportExport;
  void Reinitialiser() override { Valeur = Defaut; }
  bool EstVide() const override { return Valeur == Defaut; }

  T Valeur{};
  T Defaut{};
};

// The same with bounds; a bound at its value of creation (Libres::Minimum, Libres::Maximum)
// is not set.
template <class T, class Libres>
class TChampValeurBornee : public TChampValeur<T> {
 public:
  using TChampValeur<T>::TChampValeur;

  T Minimum = Libres::Minimum;
  T Maximum = Libres::Maximum;

 protected:
  bool AvecMinimum() const { return Minimum != Libres::Minimum; }
  bool AvecMaximum() const { return Maximum != Libres::Maximum; }
};

struct TBornesLibresEntier {
  static constexpr std::int32_t Minimum = -2147483647 - 1;
  static constexpr std::int32_t Maximum = 2147483647;
};
struct TBornesLibresDate {
  static constexpr double Minimum = -1.0;
  static constexpr double Maximum = -1.0;
};

class TChampStringInteger : public TChampValeurBornee<std::int32_t, TBornesLibresEntier> {
 public:
  static constexpr const char* NomClasse = "TChampStringInteger";
  using TChampValeurBornee::TChampValeurBornee;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Exporter(std::string& valeur) override { valeur = std::to_string(Valeur); }
};

class TChampStringDouble : public TChampValeur<double> {
 public:
  static constexpr const char* NomClasse = "TChampStringDouble";
  using TChampValeur::TChampValeur;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Exporter(std::string& valeur) override;
};

class TChampEnumString : public TChampStdString {
 public:
  static constexpr const char* NomClasse = "TChampEnumString";
  using TChampStdString::TChampStdString;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  // The integer of an accepted text, 0 for another.
  std::int32_t ValeurAssociee(std::string_view texte) const;
  bool EstAccepte(std::string_view texte) const;

  // The accepted texts with their integers.
  std::vector<std::pair<std::string, std::int32_t>> Valeurs;
};

class TChampStringBoolean : public TChampEnumString {
 public:
  static constexpr const char* NomClasse = "TChampStringBoolean";
  TChampStringBoolean(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;
  bool EstVide() const override;
  void DefinirDefaut(bool defaut) { Defaut = defaut ? "1" : "0"; }

  bool ValeurBooleenne = false;
};

class TChampStdStringMulti : public TChampStdString {
 public:
  static constexpr const char* NomClasse = "TChampStdStringMulti";
  using TChampStdString::TChampStdString;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void DefinirSousChamps(char separateur, std::vector<std::string> noms, std::vector<std::int32_t> longueurs);
  std::string SousValeur(int indice) const;

  std::vector<std::string> SousValeurs;
  char SeparateurSousChamps = ' ';
  std::vector<std::string> NomsSousChamps;
  std::vector<std::int32_t> LongueursSousChamps;
};

class TChampStringTelephone : public TChampStdString {
 public:
  static constexpr const char* NomClasse = "TChampStringTelephone";
  using TChampStdString::TChampStdString;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
};

class TChampStringListe : public TChampStdString {
 public:
  static constexpr const char* NomClasse = "TChampStringListe";
  using TChampStdString::TChampStdString;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;

  std::int32_t LongueurMaxElement = -1;
  std::vector<std::string> Elements;
  char SeparateurElements = ',';
};

class TChampStringDuree : public TChampImportExport {
 public:
  static constexpr const char* NomClasse = "TChampStringDuree";
  TChampStringDuree(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override { Valeur = Defaut; }
  bool EstVide() const override { return TypeDureeStockee::Egal(Valeur, Defaut); }
  void Exporter(std::string& valeur) override;
  // A named duration (a short text, compared exactly); -1.0 removes it.
  void AjouterDureeNommee(const std::string& nom, double duree) { DureesNommees->Affecter(nom, duree); }
  // The duration in hours and minutes, as exported.
  std::string EnTexte(double duree) const;

  TypeDureeStockee Valeur;
  TypeDureeStockee Defaut;
  TypeDureeStockee Minimum;
  TypeDureeStockee Maximum;
  TypeDureeStockee Pas;
  TPossede<TAssociationStringDouble> DureesNommees;

 private:
  // The text read as a duration; false for a text that is not one (a part that is not a
  // number raises the platform's conversion error).
  bool Lire(std::string_view texte, double& duree) const;
};

// Dates: the bounds not set are -1.0.
class TChampStringDate : public TChampValeurBornee<double, TBornesLibresDate> {
 public:
  static constexpr const char* NomClasse = "TChampStringDate";
  using TChampValeurBornee::TChampValeurBornee;

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Exporter(std::string& valeur) override;
};

}  // namespace brevanor
