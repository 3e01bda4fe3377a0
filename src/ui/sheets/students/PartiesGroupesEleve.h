#pragma once
// The class parts and groups of the student selected in the students list: the display window
// "TFicheAffLstParties" with the student's name, the parts list under partition headings and
// the read-only groups list, each replaced by its comment when empty; outside consultation a
// part row can be deleted (the student leaves the part after a question). The change action
// of the parts is not offered: the list has no creation row. Contents, order and layout are
// models/PartiesGroupesEleve.h.
#include <QPointer>
#include <cstdint>
#include <functional>

#include "ui/kit/displays/Composition.h"
#include "ui/sheets/students/models/PartiesGroupesEleve.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TNetBase;
class TZoKCustomList;

// What the window reads of the program; the defaults are the program's (the selected student
// of the students' display genre, the kit's consultation mode, work group and display genre,
// the base's student-management preference, the displays refreshed).
class IContextePartiesEleve {
 public:
  virtual ~IContextePartiesEleve() = default;
  virtual TNetBase* Base() = 0;
  virtual std::uint32_t EleveSelectionne();
  virtual bool Consultation();
  // The work group kind of a window outside a composition.
  virtual std::uint8_t TypeGroupe();
  virtual std::uint8_t GenreAffichage();
  virtual bool GrandesPolices();
  // The students list refreshed without notification.
  virtual void ActualiserListeEleves();
};

class TFicheAffLstParties : public TFormAffichageZOK {
 public:
  explicit TFicheAffLstParties(IContextePartiesEleve& contexte, QWidget* parent = nullptr);
  ~TFicheAffLstParties() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option = 0) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void PanelPartiePreResize();
  // The current work group kind: the display's, else the context's.
  std::uint8_t TypeGroupeCourant();

  // The part of the selected row (0 for a heading or none) and the rows shown.
  std::uint32_t PartieSelectionnee = 0;
  TPartiesGroupesEleve Contenu;
  bool Actif = false;

  TBVSkinPanel* PanelPartie;
  TBVSkinPanelTitre *PanelNomEleve, *PanelTitrePartie, *PanelTitreGroupe;
  TBVSkinPanel *PanelListePartie, *PanelListeGroupe;
  TBVSkinListe *ListePartie, *ListeGroupe;
  TBVLabel *LabelCommentairePartie, *LabelCommentaireGroupe, *LabelCommentaire;

 private:
  void PeindrePartie(TZoKCustomList* liste, int ligne, const TRect& rect);
  void PeindreGroupe(TZoKCustomList* liste, int ligne, const TRect& rect, bool selectionnee);
  void ListePartieSurSelection();
  void ListePartieSurSuppression();
  void SuppressionPermise(bool permise);
  IContextePartiesEleve& Contexte;
};

// The program's window among the displays' classes ("TFicheAffLstParties"), over the base the
// source gives at each build (none: the build raises); one window at a time.
void EnregistrerFicheAffLstParties(std::function<TNetBase*()> base);
void RetirerFicheAffLstParties();

}  // namespace brevanor
