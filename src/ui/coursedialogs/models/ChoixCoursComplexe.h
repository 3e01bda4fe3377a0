#pragma once
// The partition and resource choosers of the complex course view: which class parts the father
// list offers besides the father's own (parts of whole partitions of its classes), the
// partition window's lines and choices, the removal of a partition with its parts from the
// father and every session, and the chooser of a father resource for a session. Reads go to
// the base; every change goes through the timetable facade's orders.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

class TNetBase;
class TEmploiDuTemps;

// The class or class part takes part in the course on the weeks only through one of the
// course's groups (the first such group in *groupe): each of its relations there is one that a
// group of the course holding it brings.
bool RessourceViaGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t* groupe = nullptr);

// The partitions of the view: the shown ones (their parts are offered in the father list), the
// chosen ones (added by the user) and the partition classes (classes of the father whose
// partitions may be chosen). All sorted.
struct TPartitionsCoursComplexe {
  std::vector<std::uint32_t> Affichees, Choisies, Classes;
  // "Choisir partition" is enabled.
  bool ChoixPossible() const { return !Classes.empty(); }
  // The shown partitions that were not chosen.
  std::vector<std::uint32_t> Automatiques() const;
};

// The classes of the record that take part in the father course directly (not only through a
// group) on the weeks of its year.
std::vector<std::uint32_t> ClassesAPartitions(TNetBase* base, const TypeFicheCours& fiche, std::uint32_t pere);

// A course other than the father and its sessions uses one of the partition's parts.
bool PartitionUtiliseeAilleurs(TNetBase* base, std::uint32_t partition, std::uint32_t pere);

// Rebuilds the class-part entries of the father record: the father's own parts first (their
// labels after a leading space), then the parts of the shown partitions by label; the shown and
// chosen partitions are updated on the way.
void RemplirPartiesPere(TNetBase* base, TypeFicheCours& fiche, std::uint32_t pere, TPartitionsCoursComplexe& p);

// The partition window's lines and choices.
class TSelecPartition {
 public:
  enum : std::uint8_t { LigneClasse = 0, LignePartition = 1, LignePartie = 2 };
  struct TLigneAffichage {
    std::uint8_t Genre = LigneClasse;
    std::string Texte;
    std::int32_t Valeur = 0;
    std::uint32_t Article = 0;  // class, partition or part
    std::uint64_t Cle = 0;
  };
  // The partition classes are read, the chosen partitions changed in place (neither owned).
  TSelecPartition(TNetBase* base, const std::vector<std::uint32_t>& classes, std::vector<std::uint32_t>& choisies,
                  std::vector<std::uint32_t> automatiques);

  // The lines of the partitions that are not automatic, grouped under their class heading; the
  // tick states given (line index, state) follow their partitions to the new lines. The line
  // count.
  std::uint32_t Remplir(std::vector<std::pair<int, int>>& etats);
  bool EstSelectionnable(int ligne) const;
  bool EstChoisi(int ligne) const;
  // Each changed line (index, new state 0 or 1) takes its partition out of or into the chosen
  // ones; true when one changed.
  bool AppliquerChoix(const std::vector<std::pair<int, int>>& changements);
  // The cell text (the column title "Nom" for line -1).
  std::string Texte(int ligne) const;

  const std::vector<TLigneAffichage>& Lignes() const { return LignesAffichage; }

 private:
  TNetBase* Base;
  const std::vector<std::uint32_t>& Classes;
  std::vector<std::uint32_t>& Choisies;
  std::vector<std::uint32_t> Auto;
  std::vector<TLigneAffichage> LignesAffichage;
};

// What the removal asks of the window: the always-shown Yes/No question (keys of the text and
// the title), the suspension of a course in the open grids and the view's refresh.
struct IActionsPartitionsCoursComplexe {
  virtual ~IActionsPartitionsCoursComplexe() = default;
  virtual bool Confirmer(std::string_view cleTexte, std::string_view cleTitre) = 0;
  virtual void SuspendreCoursDansGrilles(std::uint32_t cours, bool reprendre) = 0;
  virtual void NotifierModification() = 0;
};

struct TRemplacementPartition {
  TNetBase* Base = nullptr;
  TEmploiDuTemps* EmploiDuTemps = nullptr;
  TypeFicheCours* Fiche = nullptr;  // the father record
  std::uint32_t Pere = 0;
  TPartitionsCoursComplexe* Partitions = nullptr;
  IActionsPartitionsCoursComplexe* Actions = nullptr;
};

// The question a removal asks: (text key, title key).
std::pair<std::string_view, std::string_view> QuestionRetraitPartition(TNetBase* base, std::uint32_t partition,
                                                                       std::uint32_t pere, bool classe);

// Removes the partition `retirer` (0: none) from the father record and takes its parts (and the
// groups holding them) off every session that has them, after the question when `premier`;
// then shows the partition `ajouter` (0: none). The session changes run in one base
// transaction: a refused change rolls all of them back and answers false, the record and the
// partitions left as they were. False too when the user answers No.
bool RemplacerPartition(const TRemplacementPartition& r, std::uint32_t retirer, bool classe, bool premier,
                        std::uint32_t ajouter);

// A class or a part of the father list dragged out: a class removes each shown partition of
// it in turn, a part its partition. Stops at the first refusal; true
// when something was removed.
bool RetirerLigneDeLaListePere(const TRemplacementPartition& r, std::uint8_t genre, std::uint32_t ressource);

// The chooser of a father resource for a session: the entries of the list kind (2 groups,
// 3 classes, 4 parts, 5 rooms) of the father record, in its order, that may still join the
// session course on every week.
class TSelecRessourcesDepuisFiche {
 public:
  TSelecRessourcesDepuisFiche(TNetBase* base, const TypeFicheCours& fiche, std::uint32_t ressource,
                              std::uint8_t liste, std::uint32_t seance);
  // The window's title key (empty for another kind) and column widths.
  std::string_view CleTitre() const;
  std::vector<int> Colonnes() const;
  // Column 0: the label with the part style of the display preference (1 gives 3, 2 gives 2,
  // else 0); column 1 (rooms): the capacity, " - " without one, or the translated key
  // "FicCrsCoGrp" for a room taking several courses at once (returned as the key).
  std::string Texte(int colonne, int item, std::uint8_t affichageNomParties) const;
  bool TexteEstCle(int colonne, int item) const;
  // The item of the clicked line's resource; -1 when it is not offered.
  int ItemInitial() const;
  // The resource of the chosen item; 0 for none.
  std::uint32_t Resultat(int item) const;

  std::vector<std::uint32_t> Offertes;
  std::uint8_t Liste;
  std::uint32_t Ressource, Seance;

 private:
  TNetBase* Base;
};

}  // namespace brevanor
