#pragma once
// The page "IDENT" of the parameters window: a container showing one identity page per
// school, side by side, each with its title and, when there are two schools, the button that
// transfers that school into the other. An identity page shows its model
// (models/PageIdentite.h): its fields are panels edited in place on a click, each change
// written at once; the school kind and the academy are chosen in lists. The edit panels and
// the kind choice are shared with the school entry dialog.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageIdentite.h"
#include "ui/parameters/models/TransfertEtablissements.h"

namespace brevanor {

class TBVLabel;
class TBVSkinPanelTitre;
class TBVbsSkinComboBox;
class TContexteApplication;
struct TDemandePageParametres;

// A field shown as its text on the left of a white panel; a left-button release asks for its
// editor.
class TChampPanneauIdentite : public TBVbsSkinPanelValeur {
 public:
  using TBVbsSkinPanelValeur::TBVbsSkinPanelValeur;
};

// The in-place editor over a field, started with the text: true when validated (the text
// given back); `suite` set when it was left by one of the keys that move on.
bool EditerChampIdentite(TChampPanneauIdentite* champ, std::size_t longueur, std::string& texte, bool& suite);
// The control after the edited one in its parent's tab order: a field opens its editor, any
// other control takes the focus.
void PasserAuChampSuivant(QWidget* controle);
// The kind list filled with the kinds, the one at that position selected.
void RemplirGenres(TBVbsSkinComboBox* liste, const TGenresEtablissement& genres, int selection);
// The kinds in the common selection window (any in-place editor ended first); the kind
// chosen, nothing when the window was closed.
std::optional<std::uint32_t> ChoisirGenreEtablissement(TNetBase* base);

// The choice of the school kept before an import, in the confirmation box with check boxes of
// the kit.
class TConfirmationEtablissementAConserverKit : public IConfirmationEtablissementAConserver {
 public:
  int Confirmer(const std::string& titre, const std::string& texte,
                std::vector<std::pair<std::string, bool>>& options) override;
};

class TFicheParametreEtablissementIdentite : public TBVSkinFrame {
 public:
  // Nothing is owned.
  TFicheParametreEtablissementIdentite(QWidget* parent, TContexteApplication& contexte, std::uint32_t etablissement,
                                       bool gestionAcademie, bool consultation);
  ~TFicheParametreEtablissementIdentite() override;

  TPageIdentite& Page() { return *Modele; }
  // The controls from the model.
  void Montrer();
  // A click on a field: its editor, the change written, the next field on the keys that move on.
  void EditerChamp(TChampIdentite champ);
  // A click on the transfer button (set by the container).
  std::function<void()> SurTransfert;

  static constexpr int Largeur = 372, Hauteur = 420;

  TBVSkinPanelTitre* ZoKPanelTitre = nullptr;
  std::array<TBVLabel*, 13> Libelles{};  // LabelIdent1 to LabelIdent11, 12 LabelIdent9bis
  std::array<TChampPanneauIdentite*, NombreChampsIdentite> Champs{};  // by tag
  TBVbsSkinComboBox* CBTypeEtablissement = nullptr;
  TBVbsSkinButton* BtnTypeEtablissement = nullptr;
  TBVbsSkinComboBox* ComboBoxAcademie = nullptr;
  TBVLabel* LabelStatutZoneSensible = nullptr;
  TBVbsSkinButton* BtnTransfert = nullptr;

  TChampPanneauIdentite* Champ(TChampIdentite c) const { return Champs[static_cast<std::size_t>(c)]; }

 private:
  void FormCreate();
  std::unique_ptr<TPageIdentite> Modele;
  bool EnActualisation = false;
};

class TFrameParametreContainerEtablissementIdentite : public TBVSkinFrame {
 public:
  // Nothing is owned; the window (nil: none) is asked to show its page again after a transfer.
  TFrameParametreContainerEtablissementIdentite(QWidget* parent, TContexteApplication& contexte, bool gestionAcademie,
                                                bool consultation, IFenetreParametres* fenetre);
  // The page of the program's window.
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  // The identity pages, the main school's first (children of the container, freed with it).
  std::vector<TFicheParametreEtablissementIdentite*> Pages;

 private:
  void Transferer(std::uint32_t etablissement);
  TContexteApplication& Contexte;
  IFenetreParametres* Fenetre;
};

}  // namespace brevanor
