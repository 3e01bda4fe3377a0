#pragma once
// The values of the class lists' columns: for each column of the classes' identifier table and
// each kind of row (a class, a class part, a level), the text shown, the sort key, whether the
// value is empty, whether the cell is editable and the text's alignment. One constant table of
// descriptors, one entry per column, gives a class row's and a part row's routines; the
// level rows have one text. The values read the classes and parts by number and never move
// their tables; what they read besides the records comes from IServicesListeClasses.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/kit/models/Alignements.h"

namespace brevanor {

class TNetBase;

// Column identifiers of the classes (their number in ColonnesClasses).
enum TColonneClasse : std::uint8_t {
  ColClasseNom = 1, ColClasseEff = 2, ColClasseEffSaisi = 3, ColClasseEffCalcule = 4, ColClasseNiv = 5,
  ColClasseFamille = 6, ColClasseDP = 7, ColClasseMEF = 8, ColClasseMh = 9, ColClasseJEG = 10, ColClasseOcc = 11,
  ColClasseCalendrier = 12, ColClasseProfPrincipal = 13, ColClasseHS = 14, ColClasseTrouGlobal = 15,
  ColClasseTrouCumul = 16, ColClasseTrouDemiHeure = 17, ColClasseTrou1h = 18, ColClasseTrouNh = 19,
  ColClasseCoursIsoles = 20, ColClasseDemiJour = 21, ColClasseInfos = 22, ColClasseTOP = 23, ColClasseDJT = 24,
  ColClasseTravDemi = 25, ColClasseNomDivisionGEP = 26, ColClasseEtablissement = 27, ColClassePublicationImp = 28,
  ColClasseEvaluationZOK = 29, ColClasseCritere1AvOptim = 30, ColClasseCritere2AvOptim = 31
};
inline constexpr std::size_t NombreColonnesClasses = 32;

// Source flags of a class list's fill (the values read RL_Niveaux, the painters
// RL_LectureSeule and RL_GrasSiParties).
inline constexpr std::uint16_t RL_Selection = 0x0001, RL_Marques = 0x0002, RL_SaufVide = 0x0004,
                               RL_Extraites = 0x0008, RL_Parties = 0x0010, RL_PartiesSelonOption = 0x0020,
                               RL_Cles = 0x0040, RL_Niveaux = 0x0080, RL_MarquerHorsPeriode = 0x0100,
                               RL_SansHorsPeriode = 0x0200, RL_LectureSeule = 0x0400, RL_GrasSiParties = 0x0800,
                               RL_EtablissementCourant = 0x1000;
// Row kinds of a class list.
inline constexpr std::uint8_t LigneClasse = 0, LignePartie = 1, LigneNiveau = 2;

// The sort key of an empty value: after every other one.
inline constexpr std::int32_t CleVideClasse = std::numeric_limits<std::int32_t>::max();
// The occupation rate that cannot be computed.
inline constexpr std::int32_t TauxIncalculable = std::numeric_limits<std::int32_t>::max();

// The evaluation of a class's or a part's timetable over the weeks counted.
struct TEvaluationClasse {
  std::int32_t Semaines = 0;
  std::int32_t Trous = 0;               // holes over the whole timetable
  std::int32_t TrousCumulSecondes = 0;  // the holes' cumulated duration
  std::int32_t TrousDemiHeure = 0, Trous1h = 0, TrousNh = 0;
  std::int32_t CoursIsoles = 0;
  std::int32_t DemiJours = 0;
  std::int32_t Note = 0;  // the evaluation mark
};

// What the class lists read besides the class and part records, from kinds, computations and
// windows built elsewhere; every answer has a "none" default. A part number of 0 means the
// class itself.
class IServicesListeClasses {
 public:
  virtual ~IServicesListeClasses() = default;
  // ---- The class display and the application
  // The elements selected and marked in the class display (class number, part number << 16).
  virtual std::vector<std::uint32_t> Selectionnes() { return {}; }
  virtual std::vector<std::uint32_t> Marques() { return {}; }
  // The display option that lists the classes' parts.
  virtual bool AfficherPartiesDeClasse() { return false; }
  // That option switched by the class list's deploy button; none: it stays as it is.
  virtual void DefinirAfficherPartiesDeClasse(bool /*afficher*/) {}
  // The current period is the whole year; a class calendar takes part in the current period.
  virtual bool PeriodeAnneeEntiere() { return true; }
  virtual bool CalendrierDansPeriode(std::uint32_t /*calendrier*/) { return true; }
  // The current record of the establishment table.
  virtual std::uint32_t EtablissementCourant() { return 0; }
  // The base is open for consultation only.
  virtual bool ConsultationSeule() { return false; }
  // Is the current display that work group, tab and display.
  virtual bool EstAffichageCourant(const char* /*groupe*/, const char* /*onglet*/, const char* /*affichage*/) {
    return false;
  }
  // Every display refreshed; the free-classes display told that the extraction changed.
  virtual void ActualiserAffichages() {}
  virtual void SignalerExtractionClasses() {}
  // ---- The forecast structure and the levels
  struct TBesoinNiveau {
    std::uint32_t Niveau = 0;
    std::uint32_t Besoins = 0;  // classes needed
  };
  virtual std::vector<TBesoinNiveau> BesoinsNiveaux() { return {}; }
  virtual std::uint32_t EffectifMEFNiveau(std::uint32_t /*niveau*/) { return 0; }
  // The forecast works by forecast classes.
  virtual bool PrevisionParClasses() { return false; }
  virtual std::string LibelleNiveau(std::uint32_t /*niveau*/) { return {}; }
  // ---- Column values
  virtual std::string NomFamille(std::uint32_t /*classe*/) { return {}; }
  virtual std::vector<std::string> CodesMEF(std::uint32_t /*classe*/) { return {}; }
  virtual std::vector<std::string> LibellesMEF(std::uint32_t /*classe*/) { return {}; }
  // The open days of the base, whether each takes part in half-board, and its short name.
  virtual std::uint8_t JoursOuvres() { return 0; }
  virtual bool JourDemiPension(std::uint8_t /*jour*/) { return false; }
  virtual std::string NomJour(std::uint8_t /*jour*/) { return {}; }
  // The occupation, in seconds and as text; the occupation rate over the whole year
  // (TauxIncalculable when it cannot be computed).
  virtual std::int32_t OccupationSecondes(std::uint32_t /*classe*/, std::uint32_t /*partie*/) { return 0; }
  virtual std::string TexteOccupation(std::uint32_t /*classe*/, std::uint32_t /*partie*/) { return {}; }
  virtual std::int32_t TauxOccupation(std::uint32_t /*classe*/) { return 0; }
  virtual TEvaluationClasse Evaluation(std::uint32_t /*classe*/, std::uint32_t /*partie*/) { return {}; }
  // A duration as the durations' text.
  virtual std::string TexteDuree(std::int32_t /*secondes*/) { return {}; }
  // Changes not yet printed over the current weeks (genre 2 a class, 3 a part).
  virtual bool ModificationsNonImprimees(std::uint8_t /*genre*/, std::uint32_t /*numero*/) { return false; }
  // The establishment's kind label, a space, its name, " - " and its national number.
  virtual std::string TexteEtablissement(std::uint32_t /*etablissement*/) { return {}; }
  // The part-name format of the display settings.
  virtual std::int32_t FormatNomPartie() { return 0; }
};

// The value of a cell.
struct TValeurCelluleClasse {
  std::string Texte;
  std::int32_t Cle = 0;
  bool Vide = false;
  bool NonModifiable = false;
  std::uint16_t Alignement = AlignementGauche;
};

// A row as the values read it.
struct TLigneValeurClasse {
  TNetBase* Base = nullptr;
  IServicesListeClasses* Services = nullptr;  // none: every answer "none"
  std::uint16_t Drapeaux = 0;                 // the contents' source flags
  std::uint8_t Genre = LigneClasse;
  std::uint32_t Classe = 0, Partie = 0, Niveau = 0;
  IServicesListeClasses& Servir() const;
};

// One column's routines for a class row and a part row (none: empty, key 0, not editable).
struct TDescriptionColonneClasse {
  TValeurCelluleClasse (*Classe)(const TLigneValeurClasse&) = nullptr;
  TValeurCelluleClasse (*Partie)(const TLigneValeurClasse&) = nullptr;
};
extern const std::array<TDescriptionColonneClasse, NombreColonnesClasses> DescriptionsColonnesClasses;

// The value of a row in a column, by the row's kind. A row whose class or part is gone, and a
// column the table does not know, give an empty, non-editable value.
TValeurCelluleClasse ValeurColonneClasse(const TLigneValeurClasse& ligne, std::int32_t colonne);
TValeurCelluleClasse ValeurColonnePartie(const TLigneValeurClasse& ligne, std::int32_t colonne);
TValeurCelluleClasse ValeurColonneNiveau(const TLigneValeurClasse& ligne, std::int32_t colonne);
TValeurCelluleClasse ValeurColonneLigne(const TLigneValeurClasse& ligne, std::int32_t colonne);

// ---- Text services
// a / c with its first decimal when not 0; empty when c is 0.
std::string TexteQuotient(std::int32_t a, std::int32_t c);
// "-" when equal; else the sign and |first - second| / count with its first decimal when not
// 0; empty when count is 0.
std::string TexteEcartMoyen(std::int32_t premier, std::int32_t second, std::int32_t nombre);
// The half-board days: "Aucun", "Tous", else the day names (with the list) or the class's
// count, "/" and the half-board day count.
std::string TexteDemiPensionClasse(const TLigneValeurClasse& ligne, bool listeJours);
std::string TexteFamilleClasse(const TLigneValeurClasse& ligne);
std::string CodesMEFClasse(const TLigneValeurClasse& ligne);
std::string LibellesMEFClasse(const TLigneValeurClasse& ligne);
// The integer read from the start of a text (0 when it starts with no digit).
std::int32_t EntierEnTete(const std::string& texte);
// A level row's text: the label (or the no-level text), the MEF headcount and the needs.
std::string TexteNiveau(const TLigneValeurClasse& ligne, std::uint32_t besoins, std::uint32_t effectifMEF);

}  // namespace brevanor
