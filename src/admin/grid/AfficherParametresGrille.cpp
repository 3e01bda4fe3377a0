/*
 * Runs the grid window and connects it to the program. AfficherParametresGrille chooses the
 * starting grid, shows the window, which reaches messages, file choice and base creation through
 * the services, then reads the outcome from the window's model. The follow-up actions run once the
 * window is destroyed. A caller may pass its own services or follow-ups in place of the program's.
 */
#include "admin/grid/AfficherParametresGrille.h"

#include <memory>

#include "admin/grid/FicheParametresGrille.h"
#include "app/application/InstanceApplication.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/ApplicationZOK.h"
#include "kernel/Traduire.h"
#include "model/settings/Reglages.h"
#include "netbase/ContexteApplication.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
constexpr std::uint8_t apgGenreInformation = 3;  // the kit's notice
}  // namespace

void TServicesParametresGrilleProgramme::AfficherMessage(const std::string& texte, const std::string& titre) {
  (void)brevanor::AfficherMessage(false, texte, titre, apgGenreInformation, MDBOk, Proprietaire);
}

bool TServicesParametresGrilleProgramme::DemanderNomFichier(std::string& nom) {
  const std::string filtre = TraduireOuCle("EcranPriBases") + " ZOK (*.ZoK)|*.ZoK|";
  const std::string extension = TraduireOuCle("FicGlobale/DefautExtZoK");
  return ChoisirFichierAEnregistrer(nom, filtre, extension, {}, TraduireOuCle("WinFichier/EnregistrerNouveauSous"),
                                    {}, ofOverwritePrompt, Proprietaire);
}

bool TServicesParametresGrilleProgramme::CreerBaseVierge(const std::string& nom, const TypeParametresGrilleBase& grille) {
  // The grid is turned into a model, then encoded as initial settings; the local object only has
  // to last for the call.
  const TParametresInitiauxBase initiaux = EncoderModeleGrille(ModeleGrilleDe(grille));
  return CreerNouvelleBase(nom, &initiaux);
}

TSuiteParametresGrille SuiteParametresGrilleProgramme() {
  TSuiteParametresGrille suite;
  suite.RedimensionnerGrilleZoom = [] {
    // Without a zoomed timetable window there is nothing to resize.
    TInterfaceurAffGrilleZoom* zoom = nullptr;
    if (TrouverInterfaceurAffGrilleZoom(zoom) && zoom != nullptr)
      zoom->ExecuterTraitement(TtPanelGrilleZoomPreResize, zoom->PanelGrilleZoom(), false);
  };
  suite.OuvrirIdentiteEtablissement = [] {
    // The application is looked up when the action runs, not when the suite is built, and one of
    // another class is ignored.
    if (auto* application = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante()))
      application->ModifierParametre(1, "ETAB", "IDENT");
  };
  return suite;
}

TypeParametresGrilleBase GrilleParDefaut(TContexteApplication& contexte) {
  TypeParametresGrilleBase grille;
  // Filled from a fresh record, so no open base's settings are read.
  TypeInfosBase defauts;
  InitialiserInfosBase(defauts, contexte.Maintenant());
  ChargerParametresGrille(defauts, grille);
  return grille;
}

TypeParametresGrilleBase GrilleProposee(TContexteApplication& contexte, std::int32_t numero) {
  TypeParametresGrilleBase grille;
  // A base whose settings load but hold no sequence also falls back to the defaults.
  if (ChargerParametresGrille(contexte, numero, grille) && grille.Sequences > 0) return grille;
  return GrilleParDefaut(contexte);
}

bool AfficherParametresGrille(TContexteApplication& contexte, bool conversion, std::int32_t* decalageDebut,
                              bool sansPageIdentite, std::int32_t numero, IServicesParametresGrille* services,
                              const TSuiteParametresGrille* suite) {
  TServicesParametresGrilleProgramme programme;
  IServicesParametresGrille& s = services != nullptr ? *services : programme;
  // Built only when the caller gives no suite. It is a named local because the reference that
  // follows must stay valid until the end of the function.
  const TSuiteParametresGrille suiteProgramme = suite == nullptr ? SuiteParametresGrilleProgramme() : TSuiteParametresGrille{};
  const TSuiteParametresGrille& apres = suite != nullptr ? *suite : suiteProgramme;
  const TypeParametresGrilleBase grille = conversion ? GrilleProposee(contexte, numero) : GrilleParDefaut(contexte);
  std::unique_ptr<TFicheParametresGrille> fiche(TFicheParametresGrille::Creer(grille, conversion, s));
  // The window needs its services to be created, so the owner of their dialogs can only be set
  // afterwards.
  programme.Proprietaire = fiche.get();
  const int resultat = fiche->Executer();
  // Closing with 1 is not enough: the model must also report that the base was created.
  const bool reussi = resultat == 1 && fiche->Modele().Cree();
  // Read while the window still exists. On a cancel, a failure or a new base, the caller's
  // variable keeps its value.
  if (conversion && reussi && decalageDebut != nullptr) *decalageDebut = fiche->Modele().DecalageDebut();
  // The window goes first, so that the follow-ups do not open others over it.
  fiche.reset();
  if (reussi && apres.RedimensionnerGrilleZoom) apres.RedimensionnerGrilleZoom();
  // This depends on the closing result alone, not on the creation as the resize does.
  if (resultat == 1 && !conversion && !sansPageIdentite && apres.OuvrirIdentiteEtablissement)
    apres.OuvrirIdentiteEtablissement();
  return reussi;
}

}  // namespace brevanor
