#pragma once
// The links between class parts, a display of the classes tab: for the class part selected in
// the class list, every other part of its class with a link cell between them; a click on the
// cell creates or deletes the link (models/LiensParties.h).
#include <QImage>
#include <cstdint>
#include <string>

#include "ui/displays/FormAffGrilleZoK.h"
#include "ui/kit/displays/Composition.h"
#include "ui/sheets/members/models/LiensParties.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanelTitre;
class TZoKCustomList;
class TZoKPanel;

// What the display reads of the application.
struct IContexteAffLiens : IRessourceElementAffichage {
  virtual TNetBase* Base() = 0;
  virtual std::uint8_t GenreAffichage() = 0;
  virtual bool ModeConsultation() = 0;
  // The class list's switch that shows the class parts, and its parts button.
  virtual bool AfficherParties() = 0;
  virtual void DefinirAfficherParties(bool valeur) = 0;
  virtual void MettreAJourBoutonComposantes() = 0;
  virtual void ActualiserAffichages() = 0;
  // A message with OK.
  virtual void Informer(const std::string& texte) = 0;
};

class TFicheAffLiens : public TFormAffichageZOK {
 public:
  explicit TFicheAffLiens(IContexteAffLiens& contexte, QWidget* parent = nullptr);
  ~TFicheAffLiens() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The click on the link cell of a list row.
  void ListeLiensSurRequeteEdition(int ligne);
  const TLiensParties& Modele() const { return Liens; }
  // The data row (from 1) of a list row; 0 for the title row.
  int RangDeLigne(int ligne) const;

  TZoKPanel *PanelLiens = nullptr, *PanelMessageLiens = nullptr, *PanelFenetreLiens = nullptr,
            *PanelListeLiens = nullptr;
  TBVSkinPanelTitre* PanelTitreLiens = nullptr;
  TBVSkinListe* ListeLiens = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void PanelLiensPreResize();
  void PanelFenetreLiensPreResize();
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect);

  IContexteAffLiens& Contexte;
  TLiensParties Liens;
  QImage ImageLien, ImageLienSelection;
};

// The display's class with the displays ("TFicheAffLiens") over the context; and its removal.
void EnregistrerFicheAffLiens(IContexteAffLiens& contexte);
void RetirerFicheAffLiens();

}  // namespace brevanor
