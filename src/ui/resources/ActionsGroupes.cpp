/*
 * Makes the group list editable: names, headcounts, levels and contracts in their cells, plus
 * creation and deletion. TEditionListeGroupes gathers in Actions the window, the modifications,
 * the sorts and the services, then connects the list's events to the group actions, which all work
 * on that one context. The column editors check that a cell may be edited, collect the entry and
 * pass it to the action, then have the rows counted again. The list's callbacks keep a pointer to
 * the TEditionListeGroupes object, so it must stay alive and at the same address while they can
 * run.
 */
#include "ui/resources/ActionsGroupes.h"

#include <QApplication>

#include "kernel/TableauIndices.h"
#include "model/reference/classparts/Groupes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/FicheListeGroupes.h"

namespace brevanor {

std::vector<std::uint32_t> TServicesActionsGroupesKit::Marques() {
  std::vector<std::uint32_t> r;
  if (ContexteKit() == nullptr) return r;
  // The marks are shared by the displays, so they are copied out: the caller's list does not move
  // if the marks change while it is being worked through. Without a kit context there are none.
  const TypeTableauIndices& marques = SelectionsParGenre()[genreaffichage::Groupes].SelectionReference;
  for (std::uint32_t i = 0; i < marques.Nombre(); ++i) r.push_back(marques.Elements()[i]);
  return r;
}

void TServicesActionsGroupesKit::Avis(const std::string& titre, const std::string& texte) {
  (void)AfficherMessage(true, texte, titre, 0, 0);
}

void TServicesActionsGroupesKit::Bip() { QApplication::beep(); }

void TServicesActionsGroupesKit::ActualiserAffichages() {
  // The namespace is spelled out because the bare name would find this method and not the free
  // function.
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, false, 0);
}

void TServicesActionsGroupesKit::RemplirListe() {
  if (Fiche == nullptr) return;
  // The selection is read before the refill and applied again after it, so that the user keeps it;
  // the order of these three calls matters.
  TypeTableauIndices selection;
  selection.Initialiser();
  Fiche->LireSelection(selection);
  // The qualified name runs this class's own filling even if the window is of a derived class that
  // overrides it.
  Fiche->TCustomFicheListeGroupes::Remplir(DrapeauxListeGroupes);
  Fiche->AppliquerSelection(selection);
}

std::vector<std::uint32_t> TServicesActionsGroupesKit::CopierSelectionFicheCours() {
  TTableauIndices cours;
  brevanor::CopierSelectionFicheCours(cours);
  std::vector<std::uint32_t> numeros;
  cours.VersTableauCardinal(numeros);
  return numeros;
}

void TServicesActionsGroupesKit::AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) {
  TTableauIndices ensemble;
  for (const std::uint32_t c : cours) (void)ensemble.Inserer(c);
  TContexteFichesCours* fiches = ContexteFichesCours();
  // Without a course window context, a null global window is passed on.
  brevanor::AfficherCoursDansFiches(ensemble, fiches != nullptr ? fiches->FicheGlobale : nullptr);
}

void TServicesActionsGroupesKit::ActualiserAffichagesDesCours(const std::vector<std::uint32_t>& cours) {
  // With no course there is nothing to redraw, so the refresh is skipped altogether.
  if (cours.empty() || ContexteKit() == nullptr) return;
  TTableauIndices ensemble;
  for (const std::uint32_t c : cours) (void)ensemble.Inserer(c);
  ActualiserAffichagesApresModification(ensemble, false, {});
}

// The editor keeps pointers to the window and the context, so both must outlive it. Columns other
// than the five tested here get an empty callback.
TRappelEdition EditeurColonneGroupe(TCustomFicheListeGroupes& fiche, TContexteActionsGroupes& k, std::int32_t colonne) {
  if (colonne != ColGroupeNom && colonne != ColGroupeEff && colonne != ColGroupeEffSaisi && colonne != ColGroupeNiv &&
      colonne != ColGroupeContrat)
    return {};
  TCustomFicheListeGroupes* f = &fiche;
  TContexteActionsGroupes* c = &k;
  return [f, c, colonne](TZoKCustomList* liste, int col, int ligne, bool& continuer, TypeToucheDeValidation& touche) {
    continuer = false;
    if (liste == nullptr) return;
    const bool creation = EstLigneCreation(*liste, ligne);
    // Element 0 stands for the creation line, and the actions below receive it as such. On any
    // other row, 0 means there is nothing to edit.
    const std::uint32_t element = creation ? 0 : f->ElementDeLigne(ligne);
    // When the cell is refused, only the name column of an existing group lets the list go on; the
    // creation line and the other columns stop there.
    if ((!creation && element == 0) ||
        !CelluleGroupeEditable(*c, element, static_cast<std::uint8_t>(colonne))) {
      // Not editable here: the list goes on to the next cell.
      continuer = !creation && colonne == ColGroupeNom;
      return;
    }
    TNetBase* base = f->Contenu().Genre.GetBase();
    const std::uint32_t groupe = GroupeDElement(element);
    switch (colonne) {
      case ColGroupeNom: {
        QString texte = creation ? QString() : QString::fromStdString(TAccesGroupes::GetNom(base, groupe));
        const bool valide = EditerCelluleTexte(liste, 0, col, ligne, static_cast<int>(LongueurNomGroupe), true, true,
                                               nullptr, touche, texte);
        // Refused or not, editing goes on unless the editor was cancelled.
        if (valide) (void)SaisirNomGroupe(*c, element, texte.toStdString());
        continuer = valide;
        break;
      }
      case ColGroupeEff:
      case ColGroupeEffSaisi: {
        TypeGroupe g;
        (void)TAccesGroupes::LireArticle(base, groupe, g);
        // Both headcount columns open on the group's Effectif. A headcount of 0 gives an empty
        // field, while 24 gives "24".
        QString texte = g.Effectif == 0 ? QString() : QString::number(g.Effectif);
        // A cancelled entry leaves continuer false and saves nothing. After a confirmed one, the
        // action is also told whether Return ended it.
        if (!EditerNombreDansRectangle(liste, 0, liste->RectangleDeCellule(col, ligne), "###", false, true, false, nullptr,
                                       touche, texte, false))
          break;
        (void)SaisirEffectifGroupe(*c, element, texte.toStdString(), touche == tvRetour, continuer);
        break;
      }
      // The level and the contract are chosen through the actions, with no cell editor; continuer
      // stays false after them.
      case ColGroupeNiv: (void)ChoisirNiveauGroupe(*c, element); break;
      case ColGroupeContrat: (void)ChoisirContratGroupe(*c, element); break;
      default: break;
    }
    // Reached even after a cancelled entry, but not after the early returns above.
    f->CompterLignes();
  };
}

TEditionListeGroupes::TEditionListeGroupes(TCustomFicheListeGroupes& fiche, TContexteModificationsListes& modifications,
                                           TTrisListes* tris)
    : Fiche(fiche) {
  Services.Fiche = &fiche;
  Actions.Modifications = &modifications;
  Actions.Groupes = &fiche.ContexteGroupes();
  Actions.Tris = tris;
  // Actions points to the Services member of this same object, so copying or moving the object
  // would leave the pointer on the old one.
  Actions.Services = &Services;
  TBVSkinListe* l = fiche.Liste();
  l->SetZoKOptions(AvecMultiSelec | AvecCreation | AvecModification);
  // The two fixed rows are counted in: 10 group rows give a row count of 12.
  l->SetRowCount(2 + static_cast<int>(fiche.NombreLignesGroupes()));
  l->SetFixedRows(2);
  fiche.CompterLignes();
  l->SurTerminerEdition = [this](QWidget*) {
    // The rows are counted again only when the action reports that it updated the list.
    if (ActualiserListeGroupesApresModification(Actions)) Fiche.CompterLignes();
  };
  l->SurSuppression = [this](QWidget*) {
    (void)SupprimerGroupesSelectionnes(Actions);
    // Refreshed whatever the deletion returned, so the list shows the groups that remain.
    Fiche.Actualiser(0);
  };
}

void TEditionListeGroupes::EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes) {
  // Each editor made here works on the same Actions, so the edits of all columns share one
  // context.
  Fiche.EnregistrerColonnes(colonnes, [this](std::int32_t c) { return EditeurColonneGroupe(Fiche, Actions, c); });
}

}  // namespace brevanor
