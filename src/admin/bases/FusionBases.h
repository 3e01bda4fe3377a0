#pragma once
// The merge of another base file into the open base: the options of a run and their flags,
// the compatibility checks of the two bases, the shift of the source's week sets into this
// base's school year, the course placement after the copy, the report's counts and the run
// itself. The run goes through the base merge and the product's orders in one transaction of
// the destination, rolled back whole, journal included, on a refusal, a cancelled option
// choice, an error or an exception; the report shows only after the commit, and the other
// base always closes unsaved. The school-year dates and places of a base converted onto
// another grid are computed here too.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/CopieCoursFusion.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TypeInfosBase;

// The flags of a run. The four low ones are exclusive: whoever sets one clears the others.
inline constexpr std::uint8_t FusionCalendriersEgaux = 1;
inline constexpr std::uint8_t FusionCalendriersDifferents = 2;
inline constexpr std::uint8_t FusionCalendrierRepris = 4;
inline constexpr std::uint8_t FusionPeriodeAChoisir = 8;
inline constexpr std::uint8_t FusionEtablissementAChoisir = 16;
inline constexpr std::uint8_t FusionDonneesQuotidiennes = 128;

// The options and results of one run, handed to the kinds' merge steps as the merge's data.
class TOptionsFusionZoK : public TOptionsFusionCours {
 public:
  std::uint8_t Drapeaux = FusionCalendriersEgaux;
  std::string CodeEtablissement;  // at most 8 characters
  std::uint8_t OptionAbsences = 1;
  bool RelationsSallesAbandonnees = false;
  std::int32_t CoursAbandonnes = 0;

  // Back to the values of a new run.
  void Initialiser();
  // One of the four exclusive calendar flags.
  void PoserCalendrier(std::uint8_t drapeau);
  // The merge options byte the kinds read (week shift, weeks of this base).
  std::uint8_t OptionsBase() const;
};

// The refusal key of two bases that cannot be merged ("WinFusionErreurPremierJour",
// "WinFusionErreurGrille"), empty when they can; different school-year dates or public-holiday
// weeks set flag 2.
[[nodiscard]] std::string VerifierCompatibiliteFusion(const TypeInfosBase& source, const TypeInfosBase& destination,
                                                      const TypeDomaineHebdomadaire& feriesSource,
                                                      const TypeDomaineHebdomadaire& feriesDestination,
                                                      TOptionsFusionZoK& options);

// A week set of the source school year (starting and ending on those dates) in the weeks of
// the destination's: the whole year unchanged, the source's whole year the destination's whole
// year, a set wholly outside the destination's year empty (false), any other shifted by the
// weeks between the two starts and cut to the destination's year.
[[nodiscard]] bool DecalerDomaineAnnees(TypeDomaineHebdomadaire& semaines, double debutSource, double finSource,
                                        double debutDestination, double finDestination);

// The school year of a base converted onto a week starting on `premierJour` (1 Sunday ..
// 7 Saturday): the day of that weekday nearest the old start, the day before that weekday
// nearest the old end, the end 7 days earlier when the year would last more than 364 days.
void DatesAnneeConversion(double debut, double fin, std::int32_t premierJour, double& nouveauDebut, double& nouvelleFin);

// The report: 17 rows of counts (destination before, source, destination after), their mask.
struct TLigneRapportFusion {
  std::string Libelle;
  std::int32_t Avant = 0, Source = 0, Apres = 0;
};
class TRapportFusion {
 public:
  static constexpr std::size_t NombreLignes = 17;
  static constexpr std::size_t LigneEleves = 5, LigneCours = 10, LigneEchecsCours = 11;

  // Counts of the destination before the run and of the source; the mask of the rows shown.
  void Creer(TNetBase* source, TNetBase* destination, bool conversion, bool gereEleves, bool previsionnel,
             bool rencontres);
  // The destination's counts after the run.
  void Terminer(TNetBase* destination);
  bool Conversion() const { return Conversion_; }
  const std::array<TLigneRapportFusion, NombreLignes>& Lignes() const { return Lignes_; }
  bool Visible(std::size_t ligne) const { return (Masque >> ligne & 1u) != 0; }
  std::vector<std::size_t> LignesVisibles() const;
  // The titles of the columns shown (a merge shows the count before).
  std::vector<std::string> Titres() const;
  // The cells of a shown row, in the columns' order.
  std::vector<std::string> Cellules(std::size_t ligne) const;
  // The "after" count differs from the count it is compared with (red).
  bool Different(std::size_t ligne) const;
  // Right-aligned label (the "of which failed" rows).
  static bool LibelleADroite(std::size_t ligne) { return ligne == 11 || ligne == 14 || ligne == 16; }
  // The texts: caption, the lines naming the bases, the texts below the list (empty when hidden).
  std::string Titre() const;
  std::string Info1() const;
  std::string Info2() const;
  std::string NomSource, NomDestination, NomPeriode;
  std::string TexteCoursNonImportes, TexteRelationsSalles;
  // A conversion's changes, each (label, new value) only when it differs between the two bases;
  // "FicRapportFusionAucune" alone when none does.
  std::vector<std::pair<std::string, std::string>> Modifications;
  void NoterModifications(const TypeInfosBase& ancienne, const TypeInfosBase& nouvelle, std::int32_t decalageDebut);
  // A change of the sequences at one end: "+ n", "- n" or "0".
  static std::string TexteChangement(std::int32_t n);

 private:
  static std::array<std::int32_t, NombreLignes> Compter(TNetBase* base);
  std::array<TLigneRapportFusion, NombreLignes> Lignes_{};
  std::uint32_t Masque = 0;
  bool Conversion_ = false;
};

// The name of the period of this base that received the other base's timetable: the period of
// the chosen calendar holding the first of the chosen weeks; empty when the whole year did (the
// whole-year period, weeks 1 to 52, or no period of that calendar holds the week).
std::string NomPeriodeFusion(TNetBase* destination, const TOptionsFusionZoK& options);

// What a run asks of the program: messages, the supervisor password of a protected base, the
// rights of the current login, the choice of the options, the report, the features of the
// country profile.
struct IServicesFusion {
  virtual ~IServicesFusion() = default;
  virtual void AfficherMessage(const std::string& texte, const std::string& titre) = 0;
  // The supervisor password of the other base (its file named); false when given up.
  virtual bool DemanderMotDePasse(const std::string& fichier, std::string& motDePasse) = 0;
  // The current login administers the current base.
  virtual bool EstAdministrateur() = 0;
  // The option window over the run's options: false when cancelled.
  virtual bool ChoisirOptions(TOptionsFusionZoK& options, TNetBase* source, TNetBase* destination) = 0;
  virtual void AfficherRapport(const TRapportFusion& rapport) = 0;
  // The current login may write (a conversion).
  virtual bool PeutEcrire() = 0;
  virtual bool GereEleves() { return true; }
  virtual bool Previsionnel() { return true; }
  virtual bool Rencontres() { return false; }
};

// The other base of a merge or a conversion opened in a free slot for reading: its supervisor
// password asked first when it has one; closed unsaved and freed with this object, the main
// base current again.
class TBaseSecondaire {
 public:
  TBaseSecondaire(TContexteApplication& contexte, std::int32_t principale) : Contexte(contexte), Principale(principale) {}
  ~TBaseSecondaire();
  TBaseSecondaire(const TBaseSecondaire&) = delete;
  TBaseSecondaire& operator=(const TBaseSecondaire&) = delete;
  // The file read (3 attempts at its password); false with the reason shown.
  bool Ouvrir(const std::string& fichier, IServicesFusion& services, const std::string& titre);
  TNetBase* Base = nullptr;  // owned

 private:
  TContexteApplication& Contexte;
  std::int32_t Principale;
};

// The merge of the file into the current base of the context: true when it ran to its commit.
// A forecast structure file (".Str.ZoK"), a missing or unreadable file, no free base slot, a
// refused password, bases that cannot be merged or a cancelled option choice change nothing.
bool FusionnerAvecBase(TContexteApplication& contexte, const std::string& fichier, IServicesFusion& services);

// The conversion of an older base file into the current base, a blank base made with its new
// grid (`decalageDebut` sequences added at the start of the day, negative: removed): the other
// base's settings (but the grid), its records and its timetable poured into it, every place
// converted, in one transaction; then the new base written to its file by one crash-safe save
// (a failure leaves any file of that name as it was). True when done, the report shown.
bool ConvertirBase(TContexteApplication& contexte, const std::string& ancien, std::int32_t decalageDebut,
                   const std::string& nouveauFichier, IServicesFusion& services);

// A place of the old base's day in the new base's: the steps converted through their duration,
// the sequences added at the start in steps, at least 0.
std::int32_t PlaceConversion(TContexteApplication& contexte, std::int32_t place, std::int32_t ancienne,
                             std::int32_t nouvelle, std::int32_t decalageDebut, std::int32_t pasParSequence);
class TNetBaseZoK;
// The old base's settings copied into the new base's, but the grid (kept as created) and the
// school year (moved onto the new first day); the places of the half-day and half-board block,
// of the breaks and of the site pauses converted.
void ConvertirParametresBase(TContexteApplication& contexte, TNetBaseZoK& ancienne, TNetBaseZoK& nouvelle,
                             std::int32_t decalageDebut);

// The first base number 0 to 3 other than the current one without a base; -1 when none.
std::int32_t NumeroBaseLibre(TContexteApplication& contexte);

// After the copy: the copied courses placed at their converted places through the timetable
// facade of the destination (a refusal or a place outside the week marks the course failed,
// value 11 when its lock state was 4), locked as they were; the copied substitution courses
// put on their weeks at their places by the week-by-week layer, one without a place in this
// week (or refused there) taken off its weeks, its link with it.
void TransfererCoursFusion(TContexteApplication& contexte, std::int32_t destination, const TOptionsFusionZoK& options,
                           bool conversion);

// What follows the copy in the run's transaction: the annual occupancy rebuilt, the courses
// placed (TransfererCoursFusion), the class-subject relations brought in line with the courses
// (through the engine of the base, when it runs), the holiday weeks recomputed from the school
// year without a question (stored only where the school parameters follow them).
void TerminerFusion(TContexteApplication& contexte, std::int32_t destination, const TOptionsFusionZoK& options,
                    bool conversion);

// After a run that committed, on the base it went into: the courses' in-domain flags and the
// head counts recomputed, the missing travel times between its sites made, the annual occupancy
// rebuilt, every resource marked for refresh.
void ActualiserApresFusion(TContexteApplication& contexte, std::int32_t numero);

}  // namespace brevanor
