/*
 * Answers the questions of the student actions with the kit's dialogs, and gives the student list
 * its in-place cell editors. An editor finds the student of the row, takes the starting value from
 * the actions, lets the user change it over the cell and hands the result back to the actions,
 * which accept or refuse it. The list is then refreshed, and the continuer flag tells it whether
 * editing goes on. The class change and the student selection go through hooks that may be unset.
 */
#include "ui/resources/ActionsEleves.h"

#include <QApplication>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ChoixEleveClasses.h"
#include "ui/resources/FicheListeEleves.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr int aekLargeurRegime = 150, aekMargeRegime = 3;

}  // namespace

// Without a kit context or an application the answer is false, so editing is not held back. The
// context is tested first, before the display state is read.
bool TDialoguesActionsElevesKit::ConsultationSeule() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
         EtatAffichages().Application->ModeConsultation();
}

void TDialoguesActionsElevesKit::Bip() { QApplication::beep(); }

void TDialoguesActionsElevesKit::Informer(const std::string& texte, const std::string& titre) {
  (void)AfficherMessage(true, texte, titre, 0, MDBOk);
}

bool TDialoguesActionsElevesKit::Demander(const std::string& texte) {
  // Only an explicit yes counts; any other way of leaving the box is a no.
  return AfficherMessage(true, texte, {}, 1, MDBYes | MDBNo) == mrYes;
}

bool TDialoguesActionsElevesKit::ChoisirClasse(std::uint32_t& classe) {
  std::vector<std::uint32_t> classes;
  // A choice confirmed with no class counts as a cancel and leaves classe untouched. When several
  // come back, the first is kept.
  if (!ChoisirClasses(Base, true, false, &classes) || classes.empty()) return false;
  classe = classes.front();
  return true;
}

// Each line pairs the text shown with the regime's number: the dialog shows the first, and the
// caller receives the second through the chosen rank. The regime is written only when a valid line
// was chosen.
bool TDialoguesActionsElevesKit::ChoisirRegime(bool sortie, std::uint32_t& regime) {
  const TListeGenre lignes = LignesChoixRegime(Base, sortie);
  TChoixListe choix;
  choix.Legende = TraduireOuCle(sortie ? "WinAffEleveSelectionnerRegimeSortie" : "WinAffEleveSelectionnerRegime");
  choix.Annuler = TraduireOuCle("WinAffEleveAnnuler");
  TColonneChoixListe colonne;
  colonne.Largeur = aekLargeurRegime;
  colonne.Marge = aekMargeRegime;
  // The lines are captured by reference, so this column must not be used after the method returns.
  // A rank outside the list gives an empty text.
  colonne.Texte = [&lignes](std::int32_t rang) {
    return rang >= 0 && static_cast<std::size_t>(rang) < lignes.size() ? lignes[static_cast<std::size_t>(rang)].first
                                                                         : std::string();
  };
  choix.Colonnes.push_back(colonne);
  choix.NombreLignes = static_cast<std::int32_t>(lignes.size());
  // The skin set on this object comes first, then the application's main one; it stays null when
  // neither exists.
  TBVbsSkinData* skin = Skin;
  if (skin == nullptr && ContexteKit() != nullptr && EtatAffichages().Application != nullptr)
    skin = EtatAffichages().Application->SkinPrincipale();
  const std::int32_t rang = RangDeLigneChoisie(ExecuterChoixListe(choix, TRect{}, skin));
  if (rang < 0 || static_cast<std::size_t>(rang) >= lignes.size()) return false;
  regime = lignes[static_cast<std::size_t>(rang)].second;
  return true;
}

bool TDialoguesActionsElevesKit::ChangerClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t classe,
                                               bool avecQuestions) {
  if (SurChangerClasse) return SurChangerClasse(base, eleve, classe, avecQuestions);
  return IDialoguesActionsEleves::ChangerClasse(base, eleve, classe, avecQuestions);
}

bool TDialoguesActionsElevesKit::SelectionnerEleves(const TCibleAjoutEleves& cible, std::vector<std::uint32_t>& eleves) {
  return SurSelectionnerEleves && SurSelectionnerEleves(cible, eleves);
}

void TDialoguesActionsElevesKit::ActualiserAffichageCourant() {
  if (ContexteKit() != nullptr) ActualiserAffichages(false);
}

// ---- The editors

void AttacherEditionsEleves(TCustomFicheListeEleves& fiche, TActionsEleves& actions) {
  // The editors returned below run long after this call, so they copy plain pointers and the small
  // helpers by value instead of referring to locals.
  TCustomFicheListeEleves* f = &fiche;
  TActionsEleves* a = &actions;
  fiche.Edition = [f, a](std::int32_t colonne) -> TRappelEdition {
    const auto code = static_cast<std::uint8_t>(colonne);
    // The student of the edited row (0 on the creation line): never the selection's first one.
    const auto eleveDe = [f](TZoKCustomList* l, int r) { return EstLigneCreation(*l, r) ? 0u : f->EleveDeLigne(r); };
    // After an edit of an existing student the window is refreshed; 0, the creation line, only
    // gets a repaint.
    const auto apres = [f](std::uint32_t eleve) {
      if (eleve != 0)
        f->Actualiser(0);
      else
        f->Liste()->Invalidate();
    };
    switch (code) {
      case coleleves::Nom:
      case coleleves::Prenom:
        return [=](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
          // Set first, so that each early return below, a cancelled entry included, leaves it
          // false.
          continuer = false;
          const std::uint32_t eleve = eleveDe(l, r);
          // A row that has no student and is not the creation line has nothing to edit.
          if (eleve == 0 && !EstLigneCreation(*l, r)) return;
          QString texte = QString::fromStdString(a->TexteInitial(eleve, code));
          if (!EditerCelluleTexte(l, 0, c, r, static_cast<int>(LongueurNomEleve), true, code == coleleves::Nom,
                                  ToucheRetourOuTabulation, touche, texte))
            return;
          // On the creation line the actions receive 0 as the student, and their answer decides
          // whether editing goes on.
          const TReponseEditionEleve rep =
              code == coleleves::Nom ? a->TerminerNom(eleve, texte.toStdString()) : a->TerminerPrenom(eleve, texte.toStdString());
          continuer = rep.Continuer;
          apres(eleve);
        };
      case coleleves::Naissance:
        return [=](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
          continuer = false;
          const std::uint32_t eleve = eleveDe(l, r);
          if (eleve == 0 && !EstLigneCreation(*l, r)) return;
          // The date goes through the same steps as the names: starting value, entry over the
          // cell, then the actions' answer. A cancelled entry returns before the actions are told.
          double date = a->DateInitiale(eleve);
          if (!EditerDateDansRectangle(l, l->RectangleDeCellule(c, r), false, 0, 0, false, {}, touche, date)) return;
          continuer = a->TerminerDateNaissance(eleve, date).Continuer;
          apres(eleve);
        };
      case coleleves::Sexe:
        return [=](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
          continuer = false;
          // An existing student's sex is switched at once, with no editor opened. Only the
          // creation line asks for a letter, starting from M.
          if (!EstLigneCreation(*l, r)) {
            if (const std::uint32_t eleve = eleveDe(l, r); eleve != 0) {
              (void)a->BasculerSexe(eleve);
              apres(eleve);
            }
            return;
          }
          QString texte = QStringLiteral("M");
          if (!EditerCelluleTexte(l, 0, c, r, 1, true, true, ToucheRetourOuTabulation, touche, texte)) return;
          // A refused letter leaves the list as it is. In both cases continuer stays false.
          if (a->TerminerSexeCreation(texte.toStdString()).Acceptee) f->Actualiser(0);
        };
      case coleleves::Classe:
        // The actions run the whole choice, so no cell editor is opened. The creation line gives
        // 0, and the test on eleve then keeps EditerClasse from being called.
        return [=](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
          const std::uint32_t eleve = eleveDe(l, r);
          continuer = eleve != 0 && a->EditerClasse(eleve).Continuer;
          apres(eleve);
        };
      // One editor serves both regime columns; the captured code tells the actions which of the
      // two is edited.
      case coleleves::Regime:
      case coleleves::RegimeSortie:
        return [=](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
          const std::uint32_t eleve = eleveDe(l, r);
          continuer = eleve != 0 && a->EditerRegime(eleve, code == coleleves::RegimeSortie).Continuer;
          apres(eleve);
        };
      // An empty callback: the other columns get no editor.
      default: return {};
    }
  };
}

}  // namespace brevanor
