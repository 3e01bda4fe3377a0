#pragma once
// The list of possible replacements of a course or of an absent resource, without windows:
// the search options and the causes each tolerates, the rows the owner's candidates give (with
// their keys, the special rows none / study hall / cancelled, the threshold below which a row
// is insufficient), the period chooser of the replacements already made and their totals, the
// code a selected row answers, and the filter a teacher must pass. The owner computes the
// candidates and answers through IFournisseurRemplacants.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "daily/replacement/EvaluationRemplacement.h"

namespace brevanor {

class TNetBase;

// The search options, in the chooser's order (their keys translated), and the causes each
// tolerates. An option outside 0-7, no option chosen (-1) and every genre other than teacher
// count as option 1.
inline constexpr int NombreOptionsRechercheRemplacant = 8;
extern const char* const ClesOptionsRechercheRemplacant[NombreOptionsRechercheRemplacant];
int OptionRechercheEffective(int option, std::uint8_t genre);
TypeDiagnostics ToleranceOptionRecherche(int option);
// Options 2 to 7 keep only the teachers marked as potential replacements.
inline bool OptionRetientRemplacantsPotentiels(int option) { return option > 1 && option < NombreOptionsRechercheRemplacant; }

// The stored choices of the list (in the display preferences).
inline constexpr const char* CleOptionRechercheRemplacant = "RECHERCHE_PROF_REMPLACANT";
inline constexpr const char* CleOptionMatiereSouhaitee = "MATIERE_SOUHAITEE";
inline constexpr const char* CleOptionEquipePedagogique = "EQUIPE_PEDAGOGIQUE";
inline constexpr const char* CleOptionSalleDisponible = "SALLE_DISPO";
struct TOptionsSelectionRemplacant {
  int Recherche = 0;
  bool MatiereSouhaitee = false;
  bool EquipePedagogique = false;
};

// What the owner fills for the list.
struct TRemplissageRemplacants {
  std::map<std::uint32_t, std::uint32_t> Comptes;  // resource -> places or duration it can take
  std::uint32_t CompteAnnule = 0;
  bool AvecAnnule = false, AvecPermanence = false, AvecAucun = false;
  TypeDomaineHebdomadaire Semaines;
  bool EnDurees = false;
  std::uint32_t Seuil = 0;
};

// The choice codes of the special rows.
inline constexpr std::int32_t ChoixAucun = -2, ChoixPermanence = -3, ChoixAnnule = -4;
enum TNatureLigneSpeciale : std::uint8_t { nlsAucune = 0, nlsAucun = 1, nlsPermanence = 2, nlsAnnule = 3 };

// (genre, candidate, course, subject) -> whether the candidate may stand in the list; the owner
// asks it with the candidate its evaluation is filtering.
using TFiltreCandidatRemplacant = std::function<bool(std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t)>;

class IFournisseurRemplacants {
 public:
  virtual ~IFournisseurRemplacants() = default;
  // Clears and fills the candidates of the tolerance, the filter to hand to the evaluation.
  virtual void Remplir(TypeDiagnostics tolerance, TRemplissageRemplacants& sortie,
                       TFiltreCandidatRemplacant filtre) = 0;
  // Every change of selection: a resource, 0 for none, or a special row's code.
  virtual void Selectionner(std::int32_t choix, bool suffisant) = 0;
  virtual void Valider() = 0;
};

struct TLigneRemplacant {
  std::uint32_t Cle = 0;
  std::uint32_t Ressource = 0;  // 0 on a special row
  TNatureLigneSpeciale Nature = nlsAucune;
  std::uint32_t Compte = 0;
  bool Insuffisant = false;
  std::uint32_t Cumul = 0;  // replacements already made in the chosen period (resource rows)
  std::int32_t Choix() const { return Nature == nlsAucune ? static_cast<std::int32_t>(Ressource) : -1 - Nature; }
};

// One item of the period chooser: its key (translated), the text after it, and its days.
struct TPeriodeCumulRemplacant {
  std::string Cle;
  std::string Suffixe;
  double Debut = 0, Fin = 0;
  int Semaine = 0, Mois = 0;  // of a week's or a month's item
};
// The items: the whole year, each week, all the weeks (two or more), each month met.
std::vector<TPeriodeCumulRemplacant> PeriodesCumulRemplacant(const TypeDomaineHebdomadaire& semaines,
                                                              double debutAnnee, double finAnnee);

// The duration of the replacements the resource made between two days: every substitution
// course in which it stands while the normal course does not hold it, its linked weeks within
// the days counted, times its duration.
std::uint32_t DureeRemplacementsEntreDates(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                           double debutAnnee, double debut, double fin);

// Whether a teacher passes the list's filter for the course (or the subject given).
struct TQuestionsFiltreRemplacant {
  std::function<bool(std::uint32_t professeur)> EstVide;
  std::function<bool(std::uint32_t professeur)> EstRemplacantPotentiel;
  std::function<bool(std::uint32_t professeur, std::uint32_t matiere)> PeutRemplacerMatiere;
  std::function<bool(std::uint32_t professeur, std::uint32_t cours)> DansEquipeDuCours;
  std::function<std::uint32_t(std::uint32_t cours)> MatiereDuCours;
};
bool FiltreProfesseurRemplacant(const TOptionsSelectionRemplacant& options, const TQuestionsFiltreRemplacant& q,
                                std::uint32_t professeur, std::uint32_t cours, std::uint32_t matiere);
// The questions answered from the base's teachers, replacement subjects and teaching teams.
TQuestionsFiltreRemplacant QuestionsFiltreDeLaBase(TNetBase* base);

class TModeleSelectionRemplacant {
 public:
  // cle: the resource's position in its name index (class parts are ranked by their labels).
  using TCleRessource = std::function<std::uint32_t(std::uint32_t ressource)>;
  using TLibellePartie = std::function<std::string(std::uint32_t partie)>;
  using TCumul = std::function<std::uint32_t(std::uint32_t ressource, double debut, double fin)>;
  TModeleSelectionRemplacant(std::uint8_t genre, IFournisseurRemplacants& fournisseur, TCleRessource cle,
                             TLibellePartie libellePartie = {}, TCumul cumul = {});

  TOptionsSelectionRemplacant Options;
  double DebutAnnee = 0, FinAnnee = 0;
  // With the professor's record reader of the filter (none: every teacher passes).
  TQuestionsFiltreRemplacant Questions;

  void Actualiser();
  std::uint8_t Genre() const { return GenreRemplacants; }
  const std::vector<TLigneRemplacant>& Lignes() const { return LignesListe; }
  std::uint32_t NombreLignesSpeciales() const { return Speciales; }
  std::uint32_t Seuil() const { return Remplissage.Seuil; }
  bool EnDurees() const { return Remplissage.EnDurees; }
  const TypeDomaineHebdomadaire& SemainesRecherche() const { return Remplissage.Semaines; }
  // The period chooser (teachers only) and its chosen item.
  const std::vector<TPeriodeCumulRemplacant>& Periodes() const { return PeriodesListe; }
  int PeriodeChoisie() const { return Periode; }
  void ChoisirPeriode(int indice);
  // The row (-1: none) tells the owner; the selected row.
  void Selectionner(int ligne);
  int LigneSelectionnee() const { return Selection; }
  int LigneDeRessource(std::uint32_t ressource) const;
  // The filter handed to the owner.
  bool Filtre(std::uint8_t genre, std::uint32_t professeur, std::uint32_t cours, std::uint32_t matiere) const;

 private:
  void CalculerCumuls();
  std::uint8_t GenreRemplacants;
  IFournisseurRemplacants& Fournisseur;
  TCleRessource CleRessource;
  TLibellePartie LibellePartie;
  TCumul Cumul;
  TRemplissageRemplacants Remplissage;
  std::vector<TLigneRemplacant> LignesListe;
  std::uint32_t Speciales = 0;
  std::vector<TPeriodeCumulRemplacant> PeriodesListe;
  int Periode = 0;
  int Selection = -1;
};

// The list's needed height: rows clamped to 10..20.
int HauteurNecessaireSelectionRemplacant(int lignes, int largeurTrait, int hauteurLigne, int hauteurTitre,
                                         int marges, int hauteurPanneaux);

}  // namespace brevanor
