#pragma once
// The page "PAGERESS" of the parameters window: the naming of generated class parts (class
// name, subject code and suffix read as one pattern), the part names shown, the naming of
// groups after the administration's, the default contribution of teachers and the discipline
// in the titles of teachers' timetables. The page shows its model
// (models/PagePreferencesRessources.h) and hands it every event.
#include <memory>

#include "ui/kit/Kit.h"
#include "ui/parameters/FicheParametrePreferencesSauvegarde.h"
#include "ui/parameters/models/PagePreferencesRessources.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinPanelTitre;
class TBVbsSkinComboBox;
struct TDemandePageParametres;

// The program's services of the page: the user's settings of the current base (the groups'
// naming), the edition's features, the administration base's name, the session's change and
// the zoomed timetable window.
class TServicesPageRessourcesProgramme : public IServicesPageRessources {
 public:
  explicit TServicesPageRessourcesProgramme(const TDemandePageParametres& demande);
  bool NommerGroupesCommeGroupesAdministratifs() override;
  void SetNommerGroupesCommeGroupesAdministratifs(bool valeur) override;
  bool ImportGEP() override;
  std::string NomBaseAdministrative() override;
  void SignalerModification() override;
  void RafraichirTitresGrilleZoom() override;

 private:
  TContexteApplication& Contexte;
  IConditionsPagesParametres& Conditions;
};

class TFicheParametrePreferencesRessources : public TBVSkinFrame {
 public:
  // The services are not owned; consultation: the base is read-only.
  TFicheParametrePreferencesRessources(QWidget* parent, TContexteApplication& contexte,
                                       IServicesPageRessources& services, bool consultation);
  ~TFicheParametrePreferencesRessources() override;
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPagePreferencesRessources& Page() { return *Modele; }

  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinGroupBox* GroupBox4 = nullptr;
  TBVLabel* LabelRessourcesGeneration = nullptr;
  TBVSkinCheckBox* CheckNomPartieClasse = nullptr;
  TBVSkinCheckBox* CheckNomPartieMat = nullptr;
  TBVbsSkinComboBox* ComboNomPartieSuffixe = nullptr;
  TBVLabel* LabelRessourcesAfficherNom = nullptr;
  TBVSkinCheckBox* CheckBoxNomParties = nullptr;
  TBVSkinCheckBox* CheckBoxNomPartiesPartiel = nullptr;
  TBVSkinCheckBox* CheckOptionNommerGroupesZoK = nullptr;
  TBVSkinGroupBox* GroupBox5 = nullptr;
  TBVLabel* LabelApport = nullptr;
  TPanneauSaisiePage* PanelSaisieQuotite = nullptr;
  TBVSkinGroupBox* GroupBoxInfosTitre = nullptr;
  TBVSkinCheckBox* CheckBoxDiscipline = nullptr;

  static constexpr int Marge = 8, LargeurPage = 680;

 private:
  void FormCreate();
  // The three controls of the name pattern laid out as one.
  void PlacerNomPartie();
  void ActualiserControles();
  void SaisirQuotite();
  std::unique_ptr<IServicesPageRessources> ServicesPropres;
  std::unique_ptr<TPagePreferencesRessources> Modele;
  TContexteApplication& Contexte;
  bool Remplissage = false;
};

}  // namespace brevanor
