#pragma once
// The meeting table display of the meetings tab ("RENC" / "TAB"): one column per teacher
// (under their room's header when grouped by room), one row per student and guardians met,
// each cell split by its diagonal into the teacher's wish colour (upper right) and the
// family's (lower left). Without a usable session its message stands in place of the table.
// Its rules are models/TableRencontres.h.
#include <QPointer>
#include <cstdint>
#include <functional>

#include "meetings/ui/meetings/models/TableRencontres.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TBVSkinPanelTitre;
class TPanneauGrilleRencontre;
class TBVSkinCheckBox;
class TFicheChoixSessionRencontre;
class TBVSkinListe;
class TBVbsSkinData;
class TNetBase;
struct TRect;

class TFicheTableRencontre : public TFormAffichageZOK {
 public:
  explicit TFicheTableRencontre(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheTableRencontre() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  // Takes the size its host gives; keeps the layout's width level and font size for the table.
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize&) override;
  // The panel lent to the work group, holding everything below.
  QWidget* ControlePrincipal() override;
  // Grouping by room turned over, then the table rebuilt.
  void InverserRegroupement();

  TPanneauGrilleRencontre* Panneau;
  TBVLabel* LabelMessage;
  // "Tableau Rencontre" over the chooser.
  TBVSkinPanelTitre* PanelTitreTableau;
  // The session and class chooser above the table.
  TFicheChoixSessionRencontre* ChoixSession;
  // "Regrouper par salle": the table's columns grouped by room.
  TBVSkinCheckBox* CheckBoxRegroupement;
  TBVSkinListe* TableRencontre;
  const TTableRencontres& Table() const { return Donnees; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PeindreEnTete(int colonne, int ligne, TRect& rect);
  void PeindreLigne(int ligne, TRect& rect);
  void PeindreCellule(std::size_t colonne, int ligne, TRect& rect);
  void AppliquerNiveau();
  void Disposer();
  TNetBase* Base;
  TTableRencontres Donnees;
  int Niveau = 3, TaillePolice = 0;
};

// The display's class ("TFicheTableRencontre") over the base the source gives, and its removal.
void EnregistrerFicheTableRencontre(std::function<TNetBase*()> base);
void RetirerFicheTableRencontre();

}  // namespace brevanor
