#pragma once
// The two teacher lists on the list-form shape: the timetable work groups' teacher list (its
// columns, the not-placed panel, the statistics button shared with the class list's state,
// absent when the list was created in work group 1 or 2, the half-board column) and the
// services work group's career list (the career columns' edits, its hold on the teachers' sort
// criterion, the sheet button of the teacher information display). Their column tables and
// rules are models/ListesProfesseurs.h.
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/resources/FicheListeProfesseurs.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/members/models/ListesProfesseurs.h"

namespace brevanor {

class TBVbsSkinButton;
class TEditionsCarriereListe;
class TNetBase;

// What the teacher lists ask of the program; unset answers: no information display, nothing
// done, the base's answers.
struct TServicesListesProfesseurs {
  // The current display window is the teacher information display, and its information panel
  // is hidden; showing that panel again (and laying the display out again).
  std::function<bool()> AffichageInfosProfesseur, PanneauInfosMasque;
  std::function<void()> MontrerPanneauInfos;
  // The base manages half-board; the current display is one of the teachers' services displays
  // of the annual work group; the user preference that shows the services distribution tab.
  std::function<bool(TNetBase*)> DemiPension;
  std::function<bool()> AffichageServicesAnnuel;
  std::function<bool()> OngletRepartitionServices;
};
TServicesListesProfesseurs& ServicesListesProfesseurs();
// The teacher kind's answers that the kit gives both teacher lists: the marked teachers, the
// refresh of the displays and the substitute-subject relations of a teacher in the course
// sheets' base.
IServicesEditionProfesseurs& ServicesKitProfesseursListes();

// The teacher kind filled with the option byte 16.
class TLogiqueProfesseurs : public TCustomFicheListeProfesseurs {
 public:
  using TCustomFicheListeProfesseurs::TCustomFicheListeProfesseurs;
  void Remplir() { TCustomFicheListeProfesseurs::Remplir(16); }
};

// The timetable work groups' teacher list.
class TFicheListeProfesseursMembre : public TFicheListe<TLogiqueProfesseurs> {
 public:
  TFicheListeProfesseursMembre(TServicesFichesListes& services, TListeProfesseursCourante& etat);
  void Installer(QWidget* hote, std::uint16_t options) override;
  // Decided at the first installation, for the list's life.
  bool AvecStatistiques = false;
  void MettreAJourBoutonStatistiques();

 private:
  bool Installee = false;
};

// The services work group's career list.
class TFicheListeVSProfesseursMembre : public TFicheListe<TLogiqueProfesseurs> {
 public:
  TFicheListeVSProfesseursMembre(TServicesFichesListes& services, TListeProfesseursCourante& etat);
  ~TFicheListeVSProfesseursMembre() override;
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  void BtnAfficherFicheClick();

  TBVbsSkinButton* BtnAfficherFiche;
  std::unique_ptr<TEditionsCarriereListe> Carriere;
  TTriListeVSProfesseurs TriSauve;
};

// The career edits' running context of the career list shown (nil: none), for the main menu's
// career commands.
struct TContexteEditionsCarriere;
TContexteEditionsCarriere* ContexteCarriereCourant();

// The two lists among the displays' classes ("TFicheListeProfesseurs",
// "TFicheListeVSProfesseurs") over the base the source gives at each build (none: the build
// raises); the teachers' shared list state is made for that base; and their removal.
void EnregistrerListesProfesseurs(std::function<TNetBase*()> base, TServicesFichesListes& services);
// Another teacher list of the displays, made by its maker over the lists' services and the
// base's teacher list state: registered with the lists above (at once when they are), withdrawn
// with them or alone.
using TFabriqueListeProfesseurs = std::function<QWidget*(TServicesFichesListes&, TListeProfesseursCourante&)>;
void AjouterListeProfesseurs(const std::string& classe, TFabriqueListeProfesseurs fabrique);
void RetirerListeProfesseurs(const std::string& classe);
void RetirerListesProfesseurs();

}  // namespace brevanor
