/*
 * Connects the class list's commands to the kit's displays, selections and dialogs. Methods that
 * read the kit's shared display state test ContexteKit() first and answer empty, null or false, or
 * do nothing, without it. In the MEF dialog the ticks live in the model: a click changes the model
 * and the window asks for the state again. Deletion takes the class path only while the class
 * display is current, and otherwise falls back to the shared command.
 */
#include "ui/resources/CommandesClasses.h"

#include <QApplication>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/windows/Selec.h"
#include "ui/resources/CadreProfesseursPrincipaux.h"
#include "ui/resources/FicheListeEtablissements.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor {

namespace {

TBVbsSkinData* cmdkSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                             : nullptr;
}

// The screen rectangle of the class display's list control; empty when none is shown.
TRect cmdkAncreClasses() {
  if (ContexteKit() == nullptr) return {};
  // The shared pointer is held in a local so that the display stays alive while its geometry is
  // read.
  const std::shared_ptr<IAffichageListe> liste = SelectionsParGenre()[genreaffichage::Classes].ListeCourante;
  if (TBVSkinListe* l = liste ? liste->Liste() : nullptr) return DepuisQRect(QRect(l->mapToGlobal(QPoint(0, 0)), l->size()));
  return {};
}

// The MEF dialog's answers: the marks are the model's, a click toggles one.
class TNotifiableChoixMEF : public TCustomNotifiableSelecSansRefcount {
 public:
  explicit TNotifiableChoixMEF(TListeSelectionMef& liste) : Liste(liste) {}
  // Accepts whatever is selected, because the marks are already in the model.
  bool Valider(TBVSelec*, const std::vector<int>&) override { return true; }
  // The extra item is the leading "none" row: 12 MEFs give 13 items, numbered 0 to 12, where item
  // 0 is not a MEF.
  bool Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) override {
    nombre = Liste.Nombre() + 1;
    selection.clear();
    return false;
  }
  int EtatParDefaut(TBVSelec*, int item) override { return CocheLigneMef(Liste, item); }
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override {
    if (selection.empty() || s == nullptr) return;
    int item = selection.front();
    (void)TBVSelec::DecoderEntree(item);  // ticked or unticked, the click is on that item
    // The window's own selection is emptied because the mark that counts is the one in Liste.
    // Should this notify an empty selection in turn, the first test stops it.
    s->SetSelection({});
    BasculerLigneMef(Liste, item);
    // Kept from 1, so that a click on item 0 gives 1 and 0 still means that nothing was clicked.
    Derniere = item + 1;
    // Asks for a repaint, so that the list shows the state just changed in the model.
    s->ListeChoix->Invalidate();
  }
  TListeSelectionMef& Liste;
  std::int32_t Derniere = 0;
};

}  // namespace

// Builds the dialog from choix, runs it over liste and turns its result into a row number. Clicks
// act on liste at once and nothing here reverts them: a caller that receives 0 still finds the
// marks as they were last clicked.
std::int32_t ExecuterChoixMEF(TListeSelectionMef& liste, const TChoixListe& choix, const TRect& ancre,
                              TBVbsSkinData* skin) {
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  // The window belongs to this function and is destroyed on return.
  std::unique_ptr<TBVSelecAvecHandlers> s(
      CreerSelec<TBVSelecAvecHandlers>(nullptr, QString::fromStdString(choix.Legende), skin, ancre));
  if (!choix.Annuler.empty()) s->BoutonFermer->SetCaption(QString::fromStdString(choix.Annuler));
  // The tick column is the window's; then the code and the label.
  std::vector<int> largeurs;
  for (const TColonneChoixListe& c : choix.Colonnes) largeurs.push_back(c.Largeur);
  if (!largeurs.empty()) s->SetColonnes(largeurs);
  // Capturing choix by reference holds because the window does not outlive this call. A column or
  // item out of range gives an empty text.
  s->SurTexte = [&choix](TBVSelec*, int colonne, int item, int&, QFont&) {
    if (colonne < 0 || colonne >= static_cast<int>(choix.Colonnes.size()) || item < 0) return QString();
    return QString::fromStdString(choix.Colonnes[static_cast<std::size_t>(colonne)].Texte(item));
  };
  TNotifiableChoixMEF notifiable(liste);
  const int resultat = s->Executer(&notifiable, OSModal | OSCoches | OSResterOuvert | OSSansLignesVerticales);
  // Validating without a click gives 1, and validating after a last click on item 3 gives 4. Any
  // result other than 1 counts as cancelled.
  return resultat == 1 ? std::max(notifiable.Derniere, 1) : 0;
}

void TServicesCommandesClassesKit::Bip() { QApplication::beep(); }

void TServicesCommandesClassesKit::ActualiserAffichages(bool liste, std::uint16_t complet, bool optionListe,
                                                        bool optionApplication) {
  // The namespace prefix selects the free function; without it the method would call itself. Any
  // complet other than 0 counts as true.
  if (ContexteKit() != nullptr)
    brevanor::ActualiserAffichages(liste, complet != 0, optionListe ? 1 : 0, optionApplication ? 1 : 0);
}

bool TServicesCommandesClassesKit::EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
  TGroupesDeTravailApp* g = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  return g != nullptr && g->EstAffichageCourant(groupe, onglet, affichage);
}

void TServicesCommandesClassesKit::ActualiserAffichageCourant() {
  if (TGroupesDeTravailApp* g = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr) g->ActualiserFiche(0);
}

std::vector<std::uint32_t> TServicesCommandesClassesKit::ElementsMarques() {
  if (ContexteKit() == nullptr) return {};
  const TypeTableauIndices& marques = SelectionsParGenre()[genreaffichage::Classes].SelectionReference;
  const std::uint32_t* e = marques.Elements();
  // The marks are copied, so the caller can walk them while the display's selection changes.
  return e != nullptr ? std::vector<std::uint32_t>(e, e + marques.Nombre()) : std::vector<std::uint32_t>{};
}

bool TServicesCommandesClassesKit::ChoisirEtablissement(std::uint32_t preselection, const std::string& legende,
                                                        std::uint32_t& choisi) {
  if (Listes == nullptr || Listes->Base == nullptr) return false;
  // The dialog works on a copy, so choisi is left untouched when the choice is cancelled.
  std::uint32_t e = preselection;
  if (!brevanor::ChoisirEtablissement(Listes->Base, e, QString::fromStdString(legende))) return false;
  choisi = e;
  return true;
}

std::int32_t TServicesCommandesClassesKit::ChoisirMEF(TListeSelectionMef& liste, const TChoixListe& choix) {
  return ExecuterChoixMEF(liste, choix, cmdkAncreClasses(), cmdkSkin());
}

bool TServicesCommandesClassesKit::ChoisirProfPrincipal(std::uint32_t classe) {
  if (Listes == nullptr) return false;
  // ProfPrincipal persists between calls, so its base, mode and confirmation setting are refreshed
  // here; otherwise a change in Listes would go unnoticed.
  ProfPrincipal.Base = Listes->Base;
  ProfPrincipal.Consultation = ConsultationSeuleListes(*Listes);
  ProfPrincipal.AfficherConfirmations = Listes->AfficherConfirmations;
  return brevanor::ChoisirProfPrincipal(ProfPrincipal, classe);
}

bool TCommandesListesClasses::SupprimerSelection(const TCommandeMenu& c) {
  // The null tests come first because the display kind is read through K.Listes. With either
  // context absent, the shared command answers.
  if (K.Classes == nullptr || K.Listes == nullptr || K.Listes->Servir().GenreAffichageCourant() != genreaffichage::Classes)
    return TCommandesListesModifications::SupprimerSelection(c);
  SupprimerClassesEtPartiesSelectionnees(K.Classes->ContenuListeClasses, Suppression);
  // The command counts as handled once the class deletion has been called, even if it deleted
  // nothing.
  return true;
}

}  // namespace brevanor
