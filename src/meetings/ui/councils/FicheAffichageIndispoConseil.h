#pragma once
// The unavailabilities of the councils on the council card for the current session: the
// display "INDISPO" of the councils work group's council tab. A place where the single council
// is unavailable is filled red, one where a participant of it is unavailable hatched white, its
// own places carry the course picture; with several councils, a place where every one is
// unavailable is red, where some are hatched red. Dragging marks or clears a rectangle for all
// of them at once. Its rules are models/FicheAffichageIndispoConseil.h.
#include <QImage>
#include <functional>
#include <memory>

#include "meetings/ui/councils/FicheAffichageIndispoProf.h"
#include "meetings/ui/councils/models/FicheAffichageIndispoConseil.h"

namespace brevanor {

class TGrilleIndispoConseil : public TGrilleSessionIndispo {
 public:
  TGrilleIndispoConseil(TModeleIndisponibilitesConseils& modele, QWidget* parent);
  QColor Rouge{Qt::red}, Vert{Qt::green}, Fond{Qt::white};
  QImage ImageCours;
  // After each release (the card repainted on its new contents).
  std::function<void()> SurApplication;

 protected:
  std::uint32_t Colonnes() const override { return Modele.Colonnes(); }
  std::uint32_t Lignes() const override { return Modele.Lignes(); }
  void PeindreCellule(QPainter& p, const QRect& r, std::uint32_t colonne, std::uint32_t ligne) override;
  bool Appuyer(std::uint32_t colonne, std::uint32_t ligne) override { return Modele.Appuyer(colonne, ligne); }
  void Deplacer(std::uint32_t colonne, std::uint32_t ligne) override { Modele.Deplacer(colonne, ligne); }
  void Relacher() override;
  bool EnCours() const override { return Modele.EnCours(); }

 private:
  TModeleIndisponibilitesConseils& Modele;
};

class TFicheAffichageIndispoConseil : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned) and has its application context; the services are
  // the kit's unless given.
  TFicheAffichageIndispoConseil(TNetBase* base, IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheAffichageIndispoConseil() override;

  void Entrer() override { Actualiser(1); }
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TModeleIndisponibilitesConseils& Modele() { return *ModeleIndispo; }

  TBVSkinPanel* PanelAffichageIndispoConseil;
  TBVSkinPanelTitre* TitreAffichageIndispoConseil;
  QLabel* PanelMessageAffichageIndispoConseil;
  TGrilleIndispoConseil* Grille;

 private:
  void Disposer();
  void DefinirTitre();
  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  std::unique_ptr<TModeleIndisponibilitesConseils> ModeleIndispo;
};

// The display's class ("TFicheAffichageIndispoConseil") over the base the source gives; its
// removal.
void EnregistrerFicheAffichageIndispoConseil(std::function<TNetBase*()> base);
void RetirerFicheAffichageIndispoConseil();

}  // namespace brevanor
