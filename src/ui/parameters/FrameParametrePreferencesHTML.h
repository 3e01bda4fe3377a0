#pragma once
// The page "HTML" of the parameters window: where the HTML publication of the timetables is
// written (the folder, shortened in its middle to the label's width, and the root file) and
// the button that chooses another root file through the publication. The page shows its
// model (models/PageHTML.h).
#include <memory>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageHTML.h"

namespace brevanor {

class TBVLabel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
struct TDemandePageParametres;

// The publication's choice of a root file in the program: the save dialog on the current
// root, then the checked root stored (models/RacineHTML.h). The pages' moves and copies are
// the publication's files interface (not owned).
class TPublicationHTMLProgramme : public IPublicationHTML {
 public:
  TPublicationHTMLProgramme(TContexteApplication& contexte, IFichiersPublicationHTML& fichiers, QWidget* proprietaire)
      : Contexte(contexte), Fichiers(fichiers), Proprietaire(proprietaire) {}
  bool ChoisirRacineHTML() override;

 private:
  TContexteApplication& Contexte;
  IFichiersPublicationHTML& Fichiers;
  QWidget* Proprietaire;
};

class TFrameParametrePreferencesHTML : public TBVSkinFrame {
 public:
  // The publication is not owned; consultation: the base is read-only.
  TFrameParametrePreferencesHTML(QWidget* parent, TContexteApplication& contexte, IPublicationHTML& publication,
                                 bool consultation);
  ~TFrameParametrePreferencesHTML() override;
  // The page of the program's window (its publication its own).
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPageHTML& Page() { return *Modele; }

  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVLabel* LabelInfoRepertoire = nullptr;
  TBVLabel* LabelRepertoire = nullptr;
  TBVLabel* LabelInfoFichierRacine = nullptr;
  TBVLabel* LabelFichierRacine = nullptr;
  TBVbsSkinButton* BtnModifier = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void Remplir();

  std::unique_ptr<IFichiersPublicationHTML> FichiersPropres;
  std::unique_ptr<IPublicationHTML> PublicationPropre;
  std::unique_ptr<TPageHTML> Modele;
};

}  // namespace brevanor
