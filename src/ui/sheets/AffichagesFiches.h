#pragma once
// What the person information displays share (the teachers' and the students'): a display
// window whose main panel holds the title bar at the top and the body 3 pixels below it, the
// title built from a selection, the page a display object of the work group remembers, and the
// running application's answers that their program contexts give (its current base, the
// consultation mode, the features of the base, the refresh of the current list, the main
// window's buttons). Neither display holds data: they host the panels their sheet windows lend.
#include <cstdint>
#include <string>

#include "ui/kit/displays/Composition.h"
#include "ui/sheets/models/FichesIdentite.h"

namespace brevanor {

class TBVSkinPanelTitre;
class TNetBase;
class TZoKPanel;

class TFicheAffichagePersonne : public TFormAffichageZOK {
 public:
  // nomPanneau: the main panel's name ("PanelInfosProfesseur", "PanelInfosEleve").
  TFicheAffichagePersonne(const char* nomPanneau, QWidget* parent);
  ~TFicheAffichagePersonne() override;
  QWidget* ControlePrincipal() override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;

  TZoKPanel* PanelInfos = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;

  // The title panel's caption built as the kit builds a display's title.
  void AppliquerTitre(const TTitreAffichageFiche& titre);
  // The title at the top with the panel's width and its own height, the body below it (not
  // while the form loads).
  void PanelInfosPreResize();
  // The page the display object remembers (-1 when it remembers none) and its new page.
  int PageMemorisee() const;
  void MemoriserPage(int page);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  // The body laid out in the rectangle below the title.
  virtual void DisposerCorps(const QRect& zone) = 0;
  bool Chargement = true;  // the form loads: no layout
};

// The running application's answers, found through the kit while it runs (its consultation
// mode is ConsultationCadres): its current base; a feature of the current base that the client
// application gives; the current genre's list refreshed (with or without notifying the
// selection); the main window's button of that name clicked.
TNetBase* BaseApplicationFiches();
bool FonctionnaliteApplicationFiches(const char* cle);
void ActualiserListeApplicationFiches(bool notifier);
void CliquerBoutonPrincipalFiches(const std::string& nom);

}  // namespace brevanor
