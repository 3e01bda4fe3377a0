#pragma once
// The fields of the column imports that read the timetable's own notations: classes, parts
// of classes and groups written in one cell, an alternation as a code with a fraction of
// the cycle, a weighting as a number or a fraction, a working day, a start hour and one
// hour of one day of the week grid. What they need of the base (its grid, its alternation
// cycle, its day names) is handed to them as one record, TGrilleImport.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/columns/Convertisseurs.h"

namespace brevanor {

// The exceptions of the column imports: a message only; the cancellation ends a run
// without any message.
class ZOKException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class ZOKExceptionAnnulation : public ZOKException {
 public:
  ZOKExceptionAnnulation() : ZOKException("") {}
  using ZOKException::ZOKException;
};

// What the fields read of the base: its week grid and its alternation cycle.
struct TGrilleImport {
  static constexpr std::int32_t PlaceNonPlacee = -1;

  // The number of weeks of the alternation cycle.
  std::int32_t DenominateurAlternances = 2;
  // Weightings entered per hour (in sixtieths).
  bool Soixantieme = false;
  // Working days by index in the school week (0 to 6).
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, false, false};
  // The full and short names of the days by index in the school week.
  std::array<std::string, 7> NomsJours{"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
  std::array<std::string, 7> NomsJoursCourts{"lun", "mar", "mer", "jeu", "ven", "sam", "dim"};
  std::int32_t PasParJour = 20;
  std::int32_t PasParHeure = 2;
  // The length of one step (days).
  double DureePas = 30.0 / 1440.0;
  // The start time of each step of the day (days since midnight); a step whose time is
  // not set holds a negative value. Steps past the list have no time.
  std::vector<double> HeuresPas;

  bool JourOuvre(std::int32_t jour) const { return jour >= 0 && jour < 7 && JoursOuvres[static_cast<std::size_t>(jour)]; }
  // The number of working days before the day.
  std::int32_t RangOuvre(std::int32_t jour) const;
  // The first step of a day in the week: its working-day rank times the steps per day.
  std::int32_t PlaceDuJour(std::int32_t jour) const { return RangOuvre(jour) * PasParJour; }
  // A grid of eight one-hour steps from 8:00, plain for tests and small bases.
  static TGrilleImport Simple(std::int32_t pasParJour, std::int32_t pasParHeure, double premiereHeure);
};

// The grid the fields use outside a run.
const TGrilleImport& GrilleImportParDefaut();

// A structure cell's names at fault, with the accepted forms of the field.
class EExceptionImportExportStructure : public EExceptionImportStatut {
 public:
  EExceptionImportExportStructure(std::uint8_t statut, const std::string& message, std::uint8_t formesAdmises)
      : EExceptionImportStatut(statut, message), FormesAdmises(formesAdmises) {}
  std::uint8_t FormesAdmises;
};
class EExceptionImportExportAlternance : public EExceptionImportStatut {
 public:
  using EExceptionImportStatut::EExceptionImportStatut;
};
class EExceptionImportExportPonderation : public EExceptionImportStatut {
 public:
  using EExceptionImportStatut::EExceptionImportStatut;
};
class EExceptionImportExportHeureCours : public EExceptionImportStatut {
 public:
  using EExceptionImportStatut::EExceptionImportStatut;
};

// A field that reads the base's grid: set by the import when the run starts.
class TAvecGrilleImport {
 public:
  virtual ~TAvecGrilleImport();
  // The field takes the grid's values at once (its defaults, its accepted texts).
  void DefinirGrille(const TGrilleImport* grille) {
    grille_ = grille;
    GrilleChangee();
  }
  virtual void GrilleChangee() {}
  const TGrilleImport& Grille() const { return grille_ != nullptr ? *grille_ : GrilleImportParDefaut(); }

 private:
  const TGrilleImport* grille_ = nullptr;
};

// Classes, parts of classes and groups written in one cell: "6A+6B",
// "G1{6A+<6B><LV2>ESP}+6C" (a group of a class and a part), "<3A><LV2>ESP" (the part ESP of
// the partition LV2 of class 3A).
class TChampStructures : public TChampStdString {
 public:
  static constexpr const char* NomClasse = "TChampStructures";
  static constexpr std::uint8_t FormeGroupes = 2;
  static constexpr std::uint8_t FormeClasses = 4;
  static constexpr std::uint8_t FormeParties = 8;
  static constexpr std::int32_t LongueurNomGroupe = 16;
  static constexpr std::int32_t LongueurNomClasse = 16;
  static constexpr std::int32_t LongueurNomPartition = 12;
  static constexpr std::int32_t LongueurNomPartie = 16;

  enum class TGenreStructure : std::uint8_t { Classe, Partie, Groupe };
  struct TStructure {
    TGenreStructure Genre = TGenreStructure::Classe;
    std::string Nom;
    // Of a part: its class and its partition.
    std::string NomClasse;
    std::string NomPartition;
    // Of a group: its classes and parts, in the order written.
    std::vector<TStructure> Membres;
  };

  TChampStructures(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;

  char SeparateurRessources = '+';
  std::vector<TStructure> Structures;
  std::uint8_t FormesAdmises = FormeClasses | FormeParties;
  bool StructureUnique = false;

 private:
  void AnalyserStructure(const std::string& texte, std::vector<std::string>* textesAccolades,
                         std::vector<TStructure>& sortie, std::vector<std::string>& erreurs, std::uint8_t mode) const;
  std::vector<std::string> Decouper(const std::string& texte) const;
};

// An alternation: its code and the number of weeks of the cycle on which it runs
// ("Q1(1/2)", "H").
class TChampAlternance : public TChampStdString, public TAvecGrilleImport {
 public:
  static constexpr const char* NomClasse = "TChampAlternance";
  static constexpr std::int32_t LongueurCode = 3;
  TChampAlternance(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;
  void GrilleChangee() override { Reinitialiser(); }

  std::string Code = "H";
  std::int32_t Numerateur = 2;
};

// A weighting: a number or a fraction ("1/2", "0,5").
class TChampPonderation : public TChampStdString, public TAvecGrilleImport {
 public:
  static constexpr const char* NomClasse = "TChampPonderation";
  TChampPonderation(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;
  void GrilleChangee() override { Reinitialiser(); }

  double Numerateur = 1;
  double Denominateur = 1;
};

// A working day by its full name, or the text of "not placed".
class TChampJourOuvres : public TChampEnumString, public TAvecGrilleImport {
 public:
  static constexpr const char* NomClasse = "TChampJourOuvres";
  TChampJourOuvres(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  // The accepted days from the grid.
  void GrilleChangee() override;
  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;

  std::int32_t Place = TGrilleImport::PlaceNonPlacee;
};

// A start hour: the step of the day that starts at the cell's time.
class TChampHeureCours : public TChampStringDuree, public TAvecGrilleImport {
 public:
  static constexpr const char* NomClasse = "TChampHeureCours";
  TChampHeureCours(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);

  void Importer(const std::string& valeur, std::uint8_t mode) override;
  void Reinitialiser() override;

  std::int32_t Pas = TGrilleImport::PlaceNonPlacee;
};

// One hour of one day of the week grid in a planning import; its value is a list of class
// names.
class TChampGrilleZOK : public TChampStringListe, public TAvecGrilleImport {
 public:
  static constexpr const char* NomClasse = "TChampGrilleZOK";
  static constexpr std::uint8_t BitMiJournee = 1;
  static constexpr std::uint8_t BitPremiereHeureApresMidi = 2;
  static constexpr std::uint8_t BitDerniereHeureMatin = 4;
  using TChampStringListe::TChampStringListe;

  bool MiJournee() const { return (Drapeaux & BitMiJournee) != 0; }
  bool PremiereHeureApresMidi() const { return (Drapeaux & BitPremiereHeureApresMidi) != 0; }
  bool DerniereHeureMatin() const { return (Drapeaux & BitDerniereHeureMatin) != 0; }
  std::string NomJourCourt() const;
  std::string NomJourLong() const;

  std::int32_t Jour = 0;
  std::int32_t PasDebut = 0;
  std::uint8_t Drapeaux = 0;
};

}  // namespace brevanor
