#pragma once
// The selection dialog's list without its window: the temporary record table of its rows
// (TypeLigneSelection, five indexes, the listed rows first), the fills of the built-in kinds,
// the grouping by calendar with its heading rows, the mapping between list rows and records,
// and the search by typing. What the fills read of the base is ISourceSelection
// (TSourceSelectionBase over an open base, fakes in tests).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

// A row of the list.
struct TypeLigneSelection {
  std::uint8_t Disponible = 0;
  std::uint8_t Selectionnable = 0;
  std::uint8_t EstClasse = 0;
  std::uint8_t Coche = 0;
  std::uint8_t AParties = 0;
  std::uint8_t Liste = 0;
  std::uint8_t EstPartition = 0;
  std::uint8_t Genre = 0;  // 0 teacher (also subjects, weightings, modalities), 1 group, 2 class, 3 part, 4 room
  std::uint32_t Numero = 0;
  std::uint32_t Rang = 0;
  std::uint32_t Obligation = 0;
  std::uint8_t Conformite = 0;
  std::int32_t ComparaisonEffectif = 0;
  std::int32_t Cle1 = 0, Cle2 = 0, Cle3 = 0;
  std::uint32_t Marque = 0;
  std::uint64_t ContraintesEnfreintes = 0;
  std::uint32_t RangCalendrier = 0;
  std::uint8_t CalendrierCompatible = 0;
  std::uint32_t PlacesLibres = 0;
  std::uint32_t Poids = 0;
};

// The indexes: the list order (unique); the element; the sort keys; the check mark; the
// calendar order.
inline constexpr std::int32_t IndexSelectionListe = 1, IndexSelectionElement = 2, IndexSelectionCles = 3,
                              IndexSelectionCoche = 4, IndexSelectionCalendrier = 5;

// The source genre of the subjects (their rows carry genre 0).
inline constexpr std::uint8_t GenreSourceMatieres = 255;

// What the fills read of the base: for each resource genre (0 to 4) and for the subjects
// (GenreSourceMatieres).
class ISourceSelection {
 public:
  virtual ~ISourceSelection() = default;
  // The records in table order, the empty article first when the table has one.
  virtual std::vector<std::uint32_t> Elements(std::uint8_t genre) = 0;
  virtual std::uint32_t Vide(std::uint8_t genre) = 0;
  // The 1-based position in the name index (0 when missing), and back.
  virtual std::uint32_t RangNom(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual std::uint32_t ElementAuRang(std::uint8_t genre, std::uint32_t rang) = 0;
  virtual std::uint32_t NombreRangs(std::uint8_t genre) = 0;
  virtual std::string Nom(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual bool Extrait(std::uint8_t genre, std::uint32_t numero) = 0;
  // How many courses the resource takes at once (teachers and rooms; 1 for the others).
  virtual std::uint32_t Simultane(std::uint8_t genre, std::uint32_t numero) = 0;
  // The rank of the resource's calendar (groups, classes, parts; 0 otherwise).
  virtual std::uint32_t RangCalendrier(std::uint8_t genre, std::uint32_t numero) = 0;
  // A part's class and partition.
  virtual std::uint32_t ClasseDePartie(std::uint32_t partie) = 0;
  virtual std::uint32_t PartitionDePartie(std::uint32_t partie) = 0;
  virtual std::uint32_t NombreCalendriers() = 0;
};

// The source over an open base.
class TSourceSelectionBase : public ISourceSelection {
 public:
  explicit TSourceSelectionBase(TNetBase* base) : Base(base) {}
  std::vector<std::uint32_t> Elements(std::uint8_t genre) override;
  std::uint32_t Vide(std::uint8_t genre) override;
  std::uint32_t RangNom(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t ElementAuRang(std::uint8_t genre, std::uint32_t rang) override;
  std::uint32_t NombreRangs(std::uint8_t genre) override;
  std::string Nom(std::uint8_t genre, std::uint32_t numero) override;
  bool Extrait(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t Simultane(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t RangCalendrier(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t ClasseDePartie(std::uint32_t partie) override;
  std::uint32_t PartitionDePartie(std::uint32_t partie) override;
  std::uint32_t NombreCalendriers() override;

 private:
  TNetBase* Base;
};

// The temporary table of the rows and the list's view of it.
class TListeSelection {
 public:
  TListeSelection();
  ~TListeSelection();
  TListeSelection(const TListeSelection&) = delete;
  TListeSelection& operator=(const TListeSelection&) = delete;

  // Rebuilds the table empty.
  void Creer();
  void Detruire();
  // Adds a row; false when a row with the same list-order key stands already.
  bool Inserer(const TypeLigneSelection& ligne);
  // A part's three rows: the part itself (not listed, keys its class x 100, its partition,
  // itself), its partition heading (not listed) and its class heading (listed); the headings
  // stand once for all the parts under them.
  void InsererPartie(const TypeLigneSelection& partie, std::uint32_t classe, std::uint32_t partition,
                     std::int32_t rangClasse, std::int32_t rangPartition, std::int32_t rangPartie);

  std::uint32_t NombreArticles() const;
  // The listed rows: the position of the first row not listed in the list order, minus one.
  std::uint32_t NombreElementsSelectionnes() const;
  // The listed rows of that calendar rank.
  std::uint32_t NombreLignesDeCalendrier(std::uint32_t rang) const;

  // The calendar grouping: set by the dialog; the headings computed after each fill.
  bool ParCalendrier = false;
  bool AvecVide = false;  // the with-empty-element flag of the preparation
  std::uint32_t NombreEnTetes = 0, Decalage = 0;
  std::uint32_t RangPremierGroupe = 0;  // the calendar rank of the first group
  void CalculerEnTetes();
  // The rows the list shows: the listed rows plus the headings.
  std::uint32_t NombreLignesListe() const;

  // Row N of the list (1-based) made current; false when no record answers it.
  bool AllerALigne(std::uint32_t ligne);
  // The list row of the current record (0 without one).
  std::uint32_t LigneDeArticle() const;
  // The current record (nil without one).
  const TypeLigneSelection* Courante() const;
  // The current record of a row, written back after a change.
  bool ModifierCourante(const TypeLigneSelection& ligne);
  // Calls the routine on each record in list order, each current in turn, until one answers
  // non-zero (that answer is the result); the current record is restored.
  std::int32_t PourChaqueLigne(const std::function<std::int32_t(TListeSelection&)>& routine);
  // The row of an element (its genre and number), 0 when it has none or is not listed.
  std::uint32_t LigneDeElement(std::uint8_t genre, std::uint32_t numero);

  void* Table() const { return Qo; }

 private:
  std::uint32_t PositionCalendrierDeLigne(std::uint32_t ligne) const;
  void* Qo = nullptr;
};

// The grouping by calendar is in force: the base has more than one calendar and the kind is 3,
// 4, 5 or 7 with the with-courses flag, or 7.
bool GroupementParCalendrier(std::uint32_t nombreCalendriers, std::uint8_t genre, bool avecCours);

// The search by typing: the typed text is the start of a name (at most 30 characters for
// teachers and subjects, 16 for groups, classes and parts, 15 for rooms); from the first name
// that does not sort before it, the first element with a listed row gives that row; none gives
// the last listed row.
std::uint32_t RechercherDansSelection(TListeSelection& liste, ISourceSelection& source, std::uint8_t genre,
                                      std::string_view texte);

// The fill a kind gets, in the order of the choice.
enum class TRemplissageSelection : std::uint8_t {
  Ponderations,
  Modalites,
  Matieres,
  RessourcesDesCours,
  ClassesDuGroupe,
  Aucun,
  ClassesDuPlanning,
  ProfesseursDesEleves,
  PartiesDeLaClasse,
  ClassesCorrespondance,
  ProfesseursDuPole,
  ProfesseursDesConseils,
  ClassesSansConseil,
  ToutesRessources,
};
// What the choice of the fill and the fills read of the application's state.
struct TContexteSelection {
  std::uint8_t Genre = 0;  // the dialog kind
  bool AvecVide = false;
  bool AvecCours = false;
  bool GroupeConseils = false;      // the councils work group (type 10)
  bool GroupeRencontres = false;    // the meetings work group (type 11)
  bool AffichageRencontresEleves = false;  // on "RENC"/"PARELE", "RENC"/"RESP" or "RENC"/"ELEVE"
  bool AffichageListeEleves = false;       // on "CONS"/"ELEVE"/"LISTE" or "CONS"/"ELEVE"/"LISTEDELEGUE"
  bool PlanningOuvert = false;
  bool AffichageRepartitionOuAlignement = false;  // the distribution or alignment displays
  bool UniquementExtraits = false;  // the kind's only-extracted option
  bool SimultanesMalgreExtraits = false;  // flag 3 of the kind's options
  bool PanneauMEF = false;          // the kind's MEF panel is on (subjects by conformity)
  // The subjects the current display refuses (bound by a subject constraint to the subject
  // of a "MAT"/"CONT" tab, not taught to the class of the absence parameters); empty: none.
  std::function<bool(std::uint32_t)> MatiereRefusee;
};
TRemplissageSelection ChoisirRemplissage(const TContexteSelection& c);

// The fills built here: every resource of the kind's genre, and the subjects as plain rows.
void RemplirToutesRessources(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c);
void RemplirMatieresSimples(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c);

// The fills that need the availability of resources for the edited courses, the MEF, the
// planning, the meetings, the councils, the poles and the administration's data are the
// caller's: each is a routine installed by its subsystem (empty: the fill is not available
// and the list stays empty).
struct TRemplisseursSelection {
  using TRemplisseur = std::function<void(TListeSelection&, const TContexteSelection&)>;
  TRemplisseur Ponderations, Modalites, MatieresMEF, RessourcesDesCours, ClassesDuGroupe, ClassesDuPlanning,
      ProfesseursDesEleves, PartiesDeLaClasse, ClassesCorrespondance, ProfesseursDuPole, ProfesseursDesConseils,
      ClassesSansConseil;
};
// Rebuilds the table and runs the kind's fill; false when that fill is not installed.
bool RemplirListeSelection(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                           const TRemplisseursSelection& remplisseurs);

// The with-courses fill of the resources offered for the edited courses, installed into the
// session over the course dialogs' context and, when given, an engine context
// (models/RessourcesOffertes.h).
class TContexteDialoguesCours;
class TContexteEvaluation;
struct TSessionSelection;
void InstallerRessourcesOffertes(TSessionSelection& session, ISourceSelection& source,
                                 TContexteDialoguesCours& contexte, TContexteEvaluation* moteur);

}  // namespace brevanor
