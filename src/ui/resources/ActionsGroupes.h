#pragma once
// The group list's actions on the window kit (their logic: models/ActionsGroupes.h): the
// services over the kit's selections, message boxes and course sheets, the hooks through which
// the application gives what belongs to windows built above this library (the filling run of
// the course dialogs, the zoomed timetable and planning windows, the students' display), and the
// in-place editors of the group list's columns.
#include <cstdint>
#include <functional>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/models/ActionsGroupes.h"

namespace brevanor {

class TCustomFicheListeGroupes;

class TServicesActionsGroupesKit : public IServicesActionsGroupes {
 public:
  // The group display's second set of its selection.
  std::vector<std::uint32_t> Marques() override;
  void Avis(const std::string& titre, const std::string& texte) override;
  void Bip() override;
  void ActualiserAffichages() override;
  void RemplirListe() override;
  void RetirerGroupeDesFenetres(std::uint32_t groupe) override {
    if (RetirerGroupe) RetirerGroupe(groupe);
  }
  std::vector<std::uint32_t> CopierSelectionFicheCours() override;
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override;
  void ActualiserAffichagesDesCours(const std::vector<std::uint32_t>& cours) override;
  bool RemplirGroupes(const std::set<std::uint32_t>& groupes, std::vector<std::uint32_t>& remplis,
                      std::vector<std::uint32_t>& aExtraire) override {
    return Remplissage ? Remplissage(groupes, remplis, aExtraire) : false;
  }
  void AfficherElevesDuGroupe() override {
    if (ElevesDuGroupe) ElevesDuGroupe();
  }

  // The list window whose contents are filled again (not owned; nil: none).
  TCustomFicheListeGroupes* Fiche = nullptr;
  // ---- The hooks the application installs (none: as when that window is not open)
  std::function<void(std::uint32_t groupe)> RetirerGroupe;
  std::function<bool(const std::set<std::uint32_t>&, std::vector<std::uint32_t>&, std::vector<std::uint32_t>&)>
      Remplissage;
  std::function<void()> ElevesDuGroupe;
};

// The in-place editor of a group column on the window: the name (free text of at most 16
// characters, required; the creation row starts empty), the headcount (digits, at most 3,
// empty allowed), the level and the contract by the common selection dialog; then the end of
// the edit. None for another column.
TRappelEdition EditeurColonneGroupe(TCustomFicheListeGroupes& fiche, TContexteActionsGroupes& k, std::int32_t colonne);

// A group list window made editable (the group list's normal form): its creation row, the
// in-place editors of its columns, the end of an edit (the pending re-sort) and the list's
// delete request (the deletion of the marked groups), on the shared modifications' context and
// the sorts (not owned). Made after the window, freed before it.
class TEditionListeGroupes {
 public:
  TEditionListeGroupes(TCustomFicheListeGroupes& fiche, TContexteModificationsListes& modifications, TTrisListes* tris);
  // Registers the columns with their editors.
  void EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes);
  TServicesActionsGroupesKit Services;
  TContexteActionsGroupes Actions;

 private:
  TCustomFicheListeGroupes& Fiche;
};

}  // namespace brevanor
