#pragma once
// The meeting unavailability display ("LISTE" of the sessions tab, "INDISPO" of the teachers'
// and the guardians' tabs): a grid of 5-minute cells, one column per clock hour of the current
// session, on which a mouse drag paints or erases the session's pauses or the unavailable
// minutes of the selected teachers or guardians (models/IndisponibiliteRencontre.h). On the
// sessions tab it also carries the two gap combos of the session.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/models/IndisponibiliteRencontre.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVbsSkinComboBox;
class TBVLabel;
class TBVSkinGroupBox;
class TCustomGrille;
class TNetBase;
struct IServicesRencontres;

class TFicheAffIndisponibiliteRencontre : public TFormAffichageZOK {
 public:
  TFicheAffIndisponibiliteRencontre(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr);
  ~TFicheAffIndisponibiliteRencontre() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override { return Panneau; }

  std::uint8_t Genre() const { return GenreRessources; }
  const std::vector<std::uint32_t>& Ressources() const { return ListeRessources; }
  // The flags of a minute of the day (MasqueSession, MasqueElement, MasqueTous).
  std::uint32_t DrapeauxMinute(std::uint32_t minute) const {
    return minute < Drapeaux.size() ? Drapeaux[minute] : 0;
  }
  // A gap combo changed (0 the teachers', 1 the guardians') to an item.
  void ChoisirDureeInterRencontres(int combo, int item);
  std::string TexteTitre() const;

  TPanneauGrilleRencontre* Panneau;
  TBVLabel* LabelTitre;
  TBVLabel* LabelMessage;
  TCustomGrille* Grille;
  QWidget* PanelDureeInterRencontres;
  TBVSkinGroupBox* GBDureeInterRencontres;
  TBVLabel *LabelCommentaireInterRencontres, *LabelProfesseurs, *LabelResponsables;
  TBVbsSkinComboBox *ComboDureeInterRencontreProfesseurs, *ComboDureeInterRencontreResponsables;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void LireRessources();
  void CalculerMinutes();
  void PreparerGrille();
  std::string TexteSansSelection() const;
  void AfficherDureesInterRencontres();
  void CalculerTaillePanelDureeInterRencontres();
  void Disposer();
  void DessinerCase(QPainter& p, int col, int row, const TRect& r);
  void SourisBas(Qt::MouseButton bouton, int col, int row);
  void SourisDeplacee(int col, int row);
  void SourisHaut(int col, int row);
  TColor Rouge() const;
  TNetBase* Base;
  IServicesRencontres* Services;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::uint8_t GenreAffichage = 0;
  std::uint8_t GenreRessources = 1;
  std::vector<std::uint32_t> ListeRessources;
  std::vector<std::uint32_t> Drapeaux;
  TSessionGrille SessionAffichee;
  bool Tire = false;
  std::int32_t Ancre = 0, Courant = 0;
  TColor Pinceau = clGray;
  bool RemplissageCombos = false;
};

// The display's class ("TFicheAffIndisponibiliteRencontre") over the base the source gives,
// and its removal.
void EnregistrerFicheIndisponibiliteRencontre(std::function<TNetBase*()> base);
void RetirerFicheIndisponibiliteRencontre();

}  // namespace brevanor
