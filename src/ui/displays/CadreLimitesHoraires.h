#pragma once
// The time limits' panels of the constraints window, placed under its grid in the teachers'
// and classes' tabs: the maxima of hours (PanelMaximumHoraire), the guaranteed shortened days
// (PanelJoursEcourtesGarantis) and the guaranteed free slots with the worked half-days
// (PanelPlagesLibresGaranties), stacked from the top, over the Qt-free TLimitesHoraires. Every
// change of a list is sent at once by the model; the lists show the model's entries.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/displays/models/LimitesHoraires.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinComboBox;
class TBVSkinCheckBoxTitre;

class TCadreLimitesHoraires : public TBVSkinFrame {
 public:
  explicit TCadreLimitesHoraires(QWidget* parent = nullptr);
  ~TCadreLimitesHoraires() override;
  std::string NomClasse() const override { return "TCadreLimitesHoraires"; }
  bool ChargerRessource() override;
  using TBVSkinFrame::Initialiser;

  // The model the panels show, reading and writing through the resources given (not owned).
  void Brancher(TContexteApplication& contexte, IRessourcesTempsTravail& ressources);
  TLimitesHoraires* Modele() const { return ModeleLimites.get(); }
  // The lists filled again for the resources the display shows (genre 0 teachers, 2 classes).
  void Actualiser(std::uint8_t genreAffichage, std::vector<TRessourceSelectionnee> selection);
  // The free slots' panel shown or hidden, its free-days row too (hidden for the classes).
  void MontrerPlagesLibres(bool visibles, bool avecJoursLibres);
  // The height of the visible panels, stacked.
  int HauteurNecessaire() const;

  // The form's controls.
  QWidget *PanelMaximumHoraire = nullptr, *PanelJoursEcourtesGarantis = nullptr,
          *PanelPlagesLibresGaranties = nullptr, *PanelPlageLibreGaranties = nullptr, *PanelDJT = nullptr;
  TBVLabel *LabelMaximumHoraire = nullptr, *LabelMaxJournee = nullptr, *LabelMaxMatin = nullptr,
           *LabelMaxApresMidi = nullptr, *LabelJoursEcourtesGarantis = nullptr,
           *LabelJoursEcourtesGarantisMatinNb = nullptr, *LabelJoursEcourtesGarantisApresMidiNb = nullptr,
           *LabelPlagesLibresGaranties = nullptr, *LabelLiberer = nullptr, *LabelJourneesLibres = nullptr,
           *LabelDemiJourneesLibres = nullptr, *LabelMaxDemiJournees = nullptr, *LabelMatin = nullptr,
           *LabelApresMidi = nullptr;
  // The lists in the order of ListeLimitesHoraires.
  std::array<TBVbsSkinComboBox*, NombreListesLimitesHoraires> Listes{};
  TBVbsSkinComboBox* Liste(ListeLimitesHoraires l) const { return Listes[static_cast<std::size_t>(l)]; }
  TBVSkinCheckBoxTitre* CheckBoxUneDemiJourneeParJour = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The model's lists and check box shown.
  void Montrer();
  // The three panels laid out for the frame's width.
  void Disposer();
  void ListeChange(ListeLimitesHoraires liste, int index);
  void CaseClick();

  std::unique_ptr<TLimitesHoraires> ModeleLimites;
  bool PlagesLibresVisibles = true, JoursLibresVisibles = true;
};

}  // namespace brevanor
