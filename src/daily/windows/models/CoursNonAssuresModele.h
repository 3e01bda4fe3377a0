#pragma once
// The list of courses not held: for the chosen teachers or classes and a span of dates, each
// occurrence of a course not held, as a tree: a class with its parts (class mode), the
// resource, the service (subject with its classes or teachers), then each dated occurrence.
// Parents hold the sums of their occurrences. Whether an occurrence is not held, why and what
// became of it is TUtilitairesCoursNonAssure's decision; this model selects, groups and sums.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "containers/EnsembleCardinal.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "daily/notheld/CausesCoursNonAssures.h"
#include "daily/windows/models/DetailCoursNonAssures.h"
#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

// The column names of the list, by number; the number of a name (cut to 30), 0 when none.
class TColonnesNonAssures {
 public:
  static constexpr std::uint8_t Nombre = 10;
  static const char* const Noms[Nombre];
  static std::uint8_t NumeroColonne(const std::string& nom);
};

struct TypeAffichageCoursNonAssure {
  bool Visible = false;
  bool Deplie = false;
  std::uint8_t Niveau = 0;  // 0 a class with its parts, 1 a resource, 2 a service, 3 an occurrence
  std::string Titre, Partition, Nom, Matiere, Ressources, Salles;
  double Date = 0;
  std::int32_t PasDebut = 0, PasFin = 0;
  TDuree Duree, DureePonderee;
  std::uint32_t Cours = 0;
  TEnsembleCausesCoursNonAssures Causes;
  TListeIssuesCoursNonAssures Issues;
  TEnsembleCardinal Substituts;
  std::uint8_t FormatNomProfesseur = 0, FormatNomPartie = 0;
  std::uint8_t Genre = 0;  // 0 teacher, 2 class, 3 class part
  std::uint32_t Ressource = 0;
};

extern template class TTableAffichage<TypeAffichageCoursNonAssure>;
extern template class TIndexTableAffichage<TypeAffichageCoursNonAssure>;

class TAffichageCoursNonAssure : public TTableAffichage<TypeAffichageCoursNonAssure> {
 public:
  TAffichageCoursNonAssure();
  // Unique on the texts, date, course and level: the rows of a resource as a tree.
  TIndexTableAffichage<TypeAffichageCoursNonAssure>* IndexCle;
  // The shown order: shown rows first, then the texts, date, first step and level.
  TIndexTableAffichage<TypeAffichageCoursNonAssure>* IndexAffichage;
  TIndexTableAffichage<TypeAffichageCoursNonAssure>* IndexCoursDate;
};

// ---- Row texts
std::string TexteArborescenceCoursNonAssure(const TypeAffichageCoursNonAssure& l);
std::string TexteDateCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l);
std::string TexteDureeCoursNonAssure(TNetBase* base, TDuree duree);
std::string TexteIssuesCoursNonAssure(const TypeAffichageCoursNonAssure& l);
// The week of the row's date (1 before the year's first day).
std::int32_t SemaineCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l);
// The distinct reasons of the causes, ascending (the cause by hand last); their label ("Manuel"
// for a status 0) and colour.
std::vector<std::int32_t> MotifsDistinctsCoursNonAssure(const TypeAffichageCoursNonAssure& l);
std::string LibelleMotifCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::int32_t motif);
std::uint32_t CouleurMotifCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::int32_t motif);
std::vector<std::uint8_t> StatutsDistinctsCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l);
// The names of the resources of the causes with that reason (or, for the second, that status),
// joined by ", " within "(" and ")"; empty when none.
std::string RessourcesMotifCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::int32_t motif);
std::string RessourcesStatutCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::uint8_t statut);
// The hint of the cell of column number `colonne` (TColonnesNonAssures) of the row in the mode
// (0 teachers, 1 classes): the whole text of the resource, subject, rooms, date of an
// occurrence, each reason with its resources, each status (with its resources when several),
// the issues of a row with one substitute; empty otherwise.
std::string BulleCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::uint8_t mode,
                                std::uint8_t colonne);

class TInfosAffichageCoursNonAssures {
 public:
  using TExecuterAvecPatience = std::function<void(const char* cle, const std::function<void()>& calcul)>;

  explicit TInfosAffichageCoursNonAssures(TNetBase* base);

  void SetMode(std::uint8_t mode);
  void SetStatuts(std::uint8_t statuts);
  void SetGenresIssues(std::uint16_t genres);
  void SetPeriode(double debut, double fin);
  // The level button n (from 1): the depth unfolded is n - 1 in the class mode, n otherwise.
  void SetNiveauCourant(std::uint8_t n);
  std::uint8_t NiveauCourant() const;
  void SetFormatNomProfesseur(std::uint8_t f) { FormatNomProfesseur = f; }
  void SetFormatNomPartie(std::uint8_t f) { FormatNomPartie = f; }

  std::string NomRessource(std::uint32_t ressource) const;
  std::vector<std::string> NomsSelection() const;
  void SelectionnerParNoms(const std::vector<std::string>& noms);
  // The teachers (or classes) having a course not held of the statuses in the span.
  void RemplirRessources();
  void Recalculer(bool avecDetail);
  void Calculer();
  void AppliquerNiveau();
  bool LireLigneAffichee(std::uint32_t rang, TypeAffichageCoursNonAssure& ligne) const;
  std::uint32_t NombreLignesVisibles() const;
  bool BasculerLigne(std::uint32_t rang);
  // The shown occurrence and its twins under other resources computed again; when its issues
  // leave the filter they go, and so do the parents falling to 0.
  void ActualiserLigneAffichee(std::uint32_t rang, bool& retiree);
  void ConstruireDetail();

  TNetBase* Base() const { return BaseListe; }
  const TAffichageCoursNonAssure& Table() const { return *TableLignes; }
  const TInfosAffichageDetailCoursNonAssures* Detail() const { return DetailLignes.get(); }

  std::uint8_t Mode = 0;
  std::uint8_t Statuts = 14;
  std::uint16_t GenresIssues = 2047;
  std::uint8_t Niveau = 0;
  double DateDebut = 0, DateFin = 0;
  std::vector<std::pair<std::string, std::uint32_t>> ListeRessources;
  std::vector<std::uint32_t> Selection;
  std::uint8_t FormatNomProfesseur = 3;
  std::uint8_t FormatNomPartie = 0;
  bool AvecDetail = false;
  TExecuterAvecPatience ExecuterAvecPatience;

 private:
  struct TFigures;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesParcourues(std::uint32_t ressource) const;
  // The courses (not fathers) of the resource meeting the span's weeks, and the weeks examined
  // of each: those on which it is substituted or cancelled, its day within the span.
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursExamines(std::uint8_t genre,
                                                                                std::uint32_t ressource) const;
  void CalculerSelection();
  bool AjouterLigne(std::uint8_t niveau, std::uint8_t genre, std::uint32_t ressource, const TFigures& f);
  void TextesLigne(std::uint8_t niveau, std::uint8_t genre, std::uint32_t ressource, const TFigures& f,
                   TypeAffichageCoursNonAssure& l) const;
  void ActualiserLigne(std::uint32_t position, bool& retiree);
  void Retrancher(TypeAffichageCoursNonAssure cle, TDuree duree, TDuree ponderee);

  TNetBase* BaseListe;
  std::unique_ptr<TAffichageCoursNonAssure> TableLignes;
  std::unique_ptr<TInfosAffichageDetailCoursNonAssures> DetailLignes;
};

// ---- The two choices of the window's title bar and list

// The kinds of absences the statuses combo offers, by its items' objects: 1 every course not
// held (statuses 0 to 4), 2 those of teachers' absences (1, 2, 3), 3 those of classes' (3, 4).
// Without the right to see every absence only the third is offered.
std::vector<std::pair<std::string, int>> ElementsComboStatuts(bool voirToutesAbsences);
std::uint8_t StatutsDObjetComboStatuts(int objet);
// The item showing the statuses among the items ElementsComboStatuts gives.
int ElementDeStatuts(std::uint8_t statuts, bool voirToutesAbsences);

// The resources combo: "Tous" ("Toutes" for classes), "Personnalisé", then the names of the
// resource list.
std::vector<std::string> ElementsComboRessources(const TInfosAffichageCoursNonAssures& infos);
// The item the selection shows: 0 every resource, the name's item for one alone, 1 for another
// set, the current item when none is selected.
int ElementSelectionComboRessources(const TInfosAffichageCoursNonAssures& infos, int actuel);
// The names an item chooses: every name for item 0; for item 1 those the custom choice answers
// (given the names and those selected now); that item's name otherwise. Empty leaves the
// selection as it is.
std::vector<std::string> NomsDElementComboRessources(
    const TInfosAffichageCoursNonAssures& infos, int element,
    const std::function<std::vector<std::string>(const std::vector<std::string>& noms,
                                                 const std::vector<std::string>& choisis)>& personnaliser);

}  // namespace brevanor
