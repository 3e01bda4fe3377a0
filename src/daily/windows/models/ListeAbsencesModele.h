#pragma once
// The content of the list of absences: for the selected teachers (or classes) and a span of
// dates, each absence with the hours of the courses it prevents by status of its reason and the
// hours replaced, and under it one row per course run it hits with what became of the course.
// The rows live in a display table with three orders (the groups, the display order by the
// sort column, the visible rows); the cell texts are plain routines the print shares.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "containers/EnsembleCardinal.h"
#include "core/objects/Duree.h"
#include "daily/notheld/CausesCoursNonAssures.h"
#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

inline constexpr std::size_t NombreStatutsAbsence = 5;  // 0 none, 1 administrative, 2 personal, 3 accompanying, 4 class

struct TypeAffichageListeAbsence {
  bool Visible = false;
  bool Deploye = false;
  bool CoEnseignement = false;
  std::uint8_t Niveau = 0;  // 0 an absence, 1 a course run of it
  std::uint8_t Statut = 0;
  std::string LibelleMotif;
  std::string NomClasse, NomPartition, NomRessource;
  std::string AutresRessources;
  double DateDebut = 0, DateFin = 0;
  std::int32_t PasDebut = 0, PasFin = 0;
  TDuree DureeRemplacement;
  std::array<TDuree, NombreStatutsAbsence> DureesParStatut{};
  std::uint32_t CouleurMotif = 0;
  std::uint32_t LigneAbsence = 0;
  std::uint32_t Cours = static_cast<std::uint32_t>(-1);
  std::int32_t Semaine = 0;
  TListeIssuesCoursNonAssures Issues;
  TEnsembleCardinal Substituts;
  std::uint8_t FormatProfesseur = 0, FormatPartie = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t Motif = 0;  // the absence's reason
};

extern template class TTableAffichage<TypeAffichageListeAbsence>;
extern template class TIndexTableAffichage<TypeAffichageListeAbsence>;

// The sort columns, by index.
enum : std::uint8_t {
  CLA_NomRessource = 0,
  CLA_Dates,
  CLA_Motif,
  CLA_Statut,
  CLA_HeuresAdmistratives,
  CLA_HeuresAccompagnateur,
  CLA_HeuresAdminEtAccomp,
  CLA_HeuresPersonnelles,
  CLA_HeuresClasses,
  CLA_HeuresTotales,
  CLA_HeuresRemplacees,
  CLA_Remplacant,
  NombreColonnesListeAbsences
};
// The column names in index order; the index of a name (cut to 30 characters), 0 when none.
extern const char* const NomsColonnesListeAbsences[NombreColonnesListeAbsences];
std::uint8_t IndexDeColonneListeAbsences(const std::string& nom);
// The statuses each hours column adds (bit s for status s); 0 for the other columns.
std::uint8_t StatutsDeColonneListeAbsences(std::uint8_t colonne);

class TAffichageListeAbsence : public TTableAffichage<TypeAffichageListeAbsence> {
 public:
  TAffichageListeAbsence();
  std::uint8_t TypeTri = 0;
  TIndexTableAffichage<TypeAffichageListeAbsence>* IndexGroupes;
  TIndexTableAffichage<TypeAffichageListeAbsence>* IndexAffichage;
  TIndexTableAffichage<TypeAffichageListeAbsence>* IndexVisibles;
  // The display order of two rows.
  int ComparerAffichage(const TypeAffichageListeAbsence& a, const TypeAffichageListeAbsence& b) const;
};

class TInfosAffichageListeAbsences {
 public:
  using TRessource = std::pair<std::uint8_t, std::uint32_t>;
  // Runs the computation, under a waiting window with the text of the key when the program
  // gives one; directly otherwise.
  using TExecuterAvecPatience = std::function<void(const char* cle, const std::function<void()>& calcul)>;

  explicit TInfosAffichageListeAbsences(TNetBase* base);
  virtual ~TInfosAffichageListeAbsences() = default;

  void Vider();
  void Calculer(const std::set<TRessource>& selection, bool avecParties);
  virtual void CalculerLignes();
  void SetPeriode(double debut, double fin);
  void SetMode(std::uint8_t mode) { Mode = mode; }
  void SetAvecParties(bool avecParties) { AvecParties = avecParties; }
  void SetCumuler(bool cumuler) { Cumuler = cumuler; }
  void SetFormatPartie(std::uint8_t format) { FormatPartie = format; }
  void SetColonneTri(std::uint8_t colonne);

  bool LireLigne(std::uint32_t rang, TypeAffichageListeAbsence& ligne) const;
  bool PositionDeRang(std::uint32_t rang, std::uint32_t& position) const;
  bool RangDePosition(std::uint32_t position, std::uint32_t& rang) const;
  std::uint32_t NombreLignesVisibles() const;
  bool BasculerDeploiement(std::uint32_t rang);
  // The course row at the rank computed again from the week-by-week timetable; the rank
  // becomes the row's new rank.
  void ActualiserLigneCours(std::uint32_t& rang);

  TNetBase* Base() const { return BaseListe; }
  const TAffichageListeAbsence& Lignes() const { return *LignesListe; }

  std::uint8_t Mode = 0;
  double DateDebut = 0, DateFin = 0;
  bool AvecParties = false;
  bool Cumuler = false;
  std::set<TRessource> Selection;
  std::uint8_t FormatProfesseur = 3;
  std::uint8_t FormatPartie = 0;
  std::uint8_t ColonneTri = 0;
  bool AvecCoursSansRemplacement = true;
  TDuree TotalRemplacement;
  std::array<TDuree, NombreStatutsAbsence> TotauxParStatut{};
  TExecuterAvecPatience ExecuterAvecPatience;

 protected:
  void AjouterAbsence(std::uint32_t absence);

 private:
  struct TRun;
  void AjouterCours(std::uint32_t ligneAbsence, const TypeAffichageListeAbsence& absence, std::uint32_t cours,
                    std::uint32_t place, std::uint32_t nombre, std::int32_t semaine,
                    const std::vector<TRessource>& ressources);
  std::string NomListe(const TRessource& r) const;
  TDuree DureeSubstitutsSemaine(std::uint32_t cours, std::int32_t semaine) const;

  TNetBase* BaseListe;
  std::unique_ptr<TAffichageListeAbsence> LignesListe;
};

// ---- Cell texts (shared with the print)
std::string TexteNomListeAbsence(const TypeAffichageListeAbsence& l);
std::string TexteDatesListeAbsence(TNetBase* base, const TypeAffichageListeAbsence& l);
// "-" when the statuses (bit s for status s) sum to 0; else that sum as durations are shown.
std::string TexteHeuresListeAbsence(TNetBase* base, const TypeAffichageListeAbsence& l, std::uint8_t statuts);
std::string TexteHeuresRemplaceesListeAbsence(TNetBase* base, const TypeAffichageListeAbsence& l);
std::string TexteIssuesListeAbsence(const TypeAffichageListeAbsence& l);
std::string TexteTotalHeuresListeAbsences(const TInfosAffichageListeAbsences& infos, std::uint8_t statuts);
std::string TexteTotalRemplacementListeAbsences(const TInfosAffichageListeAbsences& infos);
TDuree SommeStatuts(const std::array<TDuree, NombreStatutsAbsence>& durees, std::uint8_t statuts);
inline constexpr std::uint8_t TousStatutsAbsence = 0x1F;
bool EstDeployableListeAbsence(const TypeAffichageListeAbsence& l);
inline std::int32_t NombreSubstitutsListeAbsence(const TypeAffichageListeAbsence& l) { return l.Substituts.Nombre(); }

// The reason, status and hours-per-status columns are shown: not in consultation access without
// the authorisation to see reasons, whatever the country; not in the country 2 without it.
bool AvecColonnesStatutListeAbsences(bool consultation, bool voirMotifs, std::int32_t codePays);

// Which columns the list shows, by their index, for the mode and the cumulation.
std::vector<std::uint8_t> ColonnesAffichees(bool avecColonnesStatut, std::uint8_t mode, bool cumuler);

// A sort asked on the column: the column actually sorted on ("Remplacant" keeps the previous one).
std::uint8_t ColonneTriEffective(std::uint8_t demandee, std::uint8_t precedente);

// The hint of a cell of a visible row (from 1): the dates, the reason's label, the issues of a
// course row with one substitute; the name on "NomRessource" and on a column outside the list's;
// empty on the other columns and outside the rows.
std::string BulleListeAbsences(const TInfosAffichageListeAbsences& infos, std::uint32_t rang, std::uint8_t colonne);
// The hint of a column's header (empty for "Statut", "Motif"'s own is the reason's, and
// "Remplacant").
std::string BulleEnteteListeAbsences(std::uint8_t colonne);

// The title bar's parts: the one selected resource's label ("%0:s et ses parties" for a class
// listed with its parts), empty for another count; and the word of the kind for the count.
std::string LibelleTitreListeAbsences(TNetBase* base, const std::set<TInfosAffichageListeAbsences::TRessource>& selection,
                                      bool avecParties);
std::string MotTitreListeAbsences(std::uint8_t mode, bool partiesSeparees);

// What the lists of absences of a base keep for the program's run: the span last chosen per mode
// (0 teachers, 1 classes; a start of 0 when never chosen) and the teachers' cumulation choice.
struct TMemoireListesAbsences {
  std::array<std::pair<double, double>, 2> Periodes{};
  bool Cumuler = false;
  bool Ouverte = false;
};
TMemoireListesAbsences* MemoireListesAbsences(TNetBase* base);

}  // namespace brevanor
