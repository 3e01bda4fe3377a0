#pragma once
// The school-year page of the parameters window (tab "ANNEESCO"): the title bar; the year's
// group box with its first and last dates and their change buttons, the change of year, the
// academy calendar and the print buttons; the month tabs over the 7 x 6 month grid, where a
// drag marks days off; the list of holidays; the fortnights on the week-set control with the
// Q1 and Q2 counts, their colour panels, the shift option and the plain alternation. What the
// page shows and does is its model (models/PageAnneeScolaire.h).
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/controls/Controles.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor {

class TBVCustomGrille;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TCustomDomaine;
class IServicesFenetreParametres;
struct TDemandePageParametres;

// The month tabs: one tab per month, the chosen one in the selected colour.
class TOngletsMoisAnnee : public QWidget {
 public:
  explicit TOngletsMoisAnnee(QWidget* parent);
  void SetOnglets(const std::vector<std::string>& onglets, int courant);
  int Courant() const { return Index; }
  int Nombre() const { return static_cast<int>(Textes.size()); }
  // The rectangle of a tab in the control.
  QRect RectangleOnglet(int i) const;
  TColor CouleurSelection = 0xFFFFFF, CouleurAutres = clBtnFace;
  std::function<void(int onglet)> OnChange;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::vector<QString> Textes;
  int Index = -1;
};

// A colour panel of a fortnight (tag 21 Q1, 22 Q2) that answers a double click.
class TPanneauCouleurQuinzaine : public TZoKPanel {
 public:
  TPanneauCouleurQuinzaine(QWidget* parent, int tag) : TZoKPanel(parent), Tag(tag) {}
  const int Tag;
  std::function<void(int tag)> SurDoubleClic;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TFicheAnneeScolaire : public TBVSkinFrame, private IServicesPageAnneeScolaire {
 public:
  TFicheAnneeScolaire(QWidget* owner, TContexteApplication& application, TContexteParametres& parametres,
                      IServicesFenetreParametres* fenetre, bool consultation, bool gestionAcademie);
  ~TFicheAnneeScolaire() override;
  // The maker registered for the tab "ANNEESCO".
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TModelePageAnneeScolaire& Modele() { return *ModelePage; }

  TBVSkinPanelTitre* PanelTitreAnneeScolaire = nullptr;
  TBVSkinGroupBox* PanelAnneeScolaireEnCours = nullptr;
  TBVLabel *LabelDebutAnneeScolaire = nullptr, *LabelDateDebut = nullptr, *LabelFinAnneeScolaire = nullptr,
           *LabelDateFin = nullptr;
  TBVbsSkinButton *BtnModifPremiereDate = nullptr, *BtnModifDerniereDate = nullptr, *BtnChangerAnnee = nullptr,
                  *BtnCalculVacances = nullptr, *BtnImprimerCalendrier = nullptr;
  TOngletsMoisAnnee* TabSetAnneeScolaire = nullptr;
  TBVCustomGrille* GrilleSaisieQuinzaine = nullptr;
  TBVSkinListe* ListeJoursFeries = nullptr;
  TBVSkinPanelTitre* PanelCheckBoxQuinzaine = nullptr;
  TCustomDomaine* CustomDomaineQuinzaine = nullptr;
  TBVLabel *LabelQz1 = nullptr, *LabelQz2 = nullptr;
  TPanneauCouleurQuinzaine *PanelCouleurQz1 = nullptr, *PanelCouleurQz2 = nullptr;
  TBVSkinCheckBox* CheckBoxRepercuterQuinzaine = nullptr;
  TBVbsSkinButton* ButtonReinitialiserQuinzaine = nullptr;

  // The full refresh: the model's state into the controls.
  void ActualiserAnneeScolaire();
  // The cell (0 to 41) of the grid's cell at column c and row r.
  static int IndiceCase(int c, int r) { return c + 7 * r; }

 private:
  // IServicesPageAnneeScolaire.
  int ChoisirDate(TypeChangementDate& demande, bool premiere) override;
  bool ProposerEnregistrement() override;
  int ChoisirChangementAnneeScolaire(TypeChangementAnneeScolaire& changement) override;
  bool ChoisirDatesAcademie() override;
  bool AnneeAcademieDisponible() override;
  bool ChoisirCouleur(std::int32_t& couleur) override;
  void ImprimerCalendrier() override;
  void SignalerModification() override;
  void ActualiserFicheAffichageCourante() override;
  void ActualiserAffichages() override;
  void RafraichirFenetreParametres() override;

  void Construire(bool gestionAcademie);
  void DessinerJour(QPainter& p, int c, int r, const TRect& rect);
  void ActualiserListe();
  void ActualiserDomaine();
  void RepeindreCases(int de, int a);
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TContexteApplication& Application;
  IServicesFenetreParametres* Fenetre;
  std::unique_ptr<TModelePageAnneeScolaire> ModelePage;
};

}  // namespace brevanor
