#include "ui/coursedialogs/VueCoursComplexe.h"

#include <QComboBox>
#include <QLabel>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/establishment/OccupationRessources.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "ui/grid/Bloc.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

QString vueTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }
constexpr int vueLargeurPere = 163, vueLargeurSeance = 175, vueLargeurBoutons = 150, vueHauteurBouton = 24;
constexpr int vueHauteurImpression = 24;

}  // namespace

TFrameVisuCoursComplexe::TFrameVisuCoursComplexe(TContexteApplication& contexte, std::int32_t numeroBase,
                                                 QWidget* parent)
    : TBVSkinFrame(parent), Contexte(contexte), NumeroBase(numeroBase) {
  setObjectName("FrameVisuCoursComplexe");
  const auto libelle = [](QWidget* parent, const char* nom, const char* cle) {
    auto* l = new QLabel(vueTexte(cle), parent);
    l->setObjectName(nom);
    return l;
  };
  const auto bouton = [this](const char* nom, const char* cle, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(PanelBoutonCours);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(vueTexte(cle));
    b->OnClick = [clic = std::move(clic)](QWidget*) { ProtegerGestionnaire(clic); };
    return b;
  };
  LabelCoursComplexe = libelle(this, "LabelCoursComplexe", "FicVisuCoursComplexeLabelCoursComplexe");
  PanelGrille = new QWidget(this);
  PanelGrille->setObjectName("PanelGrille");
  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleCoursComplexe>(PanelGrille);
  Grille->Suivi = this;
  Grille->Message = [this](const std::string& texte) { Signaler(texte); };

  PanelSeance = new QWidget(this);
  PanelSeance->setObjectName("PanelSeance");
  LabelSeanceSelectionnee = libelle(PanelSeance, "LabelSeanceSelectionnee", "FicVisuCoursComplexeSeanceSelectionnee");
  (void)libelle(PanelSeance, "LabelAlternance", "FicVisuCoursComplexeAlternance");
  ComboAlternance = new QComboBox(PanelSeance);
  ComboAlternance->setObjectName("ComboAlternance");
  QObject::connect(ComboAlternance, QOverload<int>::of(&QComboBox::activated), this,
                   [this](int i) { ProtegerGestionnaire([this, i] { ChoisirAlternance(i); }); });

  PanelBoutonCours = new QWidget(this);
  PanelBoutonCours->setObjectName("PanelBoutonCours");
  BtnViderSeance = bouton("BtnViderSeance", "FicVisuCoursComplexeViderSeance", [this] { ViderSeances(2); });
  BtnViderToutesSeances =
      bouton("BtnViderToutesSeances", "FicVisuCoursComplexeViderToutesSeances", [this] { ViderSeances(1); });
  BtnDupliquer = bouton("BtnDupliquer", "FicVisuCoursComplexeDupliquer", [this] { Dupliquer(); });
  BtnSupprimer = bouton("BtnSupprimer", "FicVisuCoursComplexeSupprimer", [this] { Supprimer(); });
  CBVerrouiller = new TBVSkinCheckBox(PanelBoutonCours);
  CBVerrouiller->setObjectName("CBVerrouiller");
  CBVerrouiller->SetCaption(vueTexte("FicVisuCoursComplexeCBVerrouiller"));
  CBVerrouiller->OnClick = [this](QWidget*) {
    if (!EnAffichage) ProtegerGestionnaire([this] { CliquerVerrou(); });
  };
  LabelNombreProf = libelle(PanelBoutonCours, "LabelNombreProf", "FicVisuCoursComplexeNBProf");
  ComboNombreProfsVisibles = new QComboBox(PanelBoutonCours);
  ComboNombreProfsVisibles->setObjectName("ComboNombreProfsVisibles");
  QObject::connect(ComboNombreProfsVisibles, QOverload<int>::of(&QComboBox::activated), this,
                   [this](int i) { ProtegerGestionnaire([this, i] { ChoisirProfesseursVisibles(i); }); });

  // Print options: teachers by tag (1 classes, 2 parts, 3 groups), classes none, groups, parts.
  PanelImpressionProf = new QWidget(this);
  PanelImpressionProf->setObjectName("PanelImpressionProf");
  (void)libelle(PanelImpressionProf, "LabelImpressionProfs", "FicVisuCoursComplexeImpressionProfesseur1");
  static constexpr const char* clesProfs[3] = {"FicVisuCoursComplexeDesClasses", "FicVisuCoursComplexeDesParties",
                                               "FicVisuCoursComplexeDesGroupes"};
  for (std::uint8_t i = 0; i < 3; ++i) {
    auto* r = new TBVSkinRadioButton(PanelImpressionProf);
    r->SetCaption(vueTexte(clesProfs[i]));
    r->OnClick = [this, i](QWidget*) {
      if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase); facade != nullptr && !EnAffichage)
        ProtegerGestionnaire([this, facade, i] {
          (void)ModifierImpressionProfesseurs(*facade, Pere, static_cast<std::uint8_t>(i + 1));
          AfficherImpressions();
        });
    };
    RBProfesseurs[i] = r;
  }
  PanelImpressionZOKClasse = new QWidget(this);
  PanelImpressionZOKClasse->setObjectName("PanelImpressionZOKClasse");
  (void)libelle(PanelImpressionZOKClasse, "LabelImpressionClasses", "FicVisuCoursComplexeImpressionClasses");
  CBImpressionMonoBloc = new TBVSkinCheckBox(PanelImpressionZOKClasse);
  CBImpressionMonoBloc->setObjectName("CBImpressionMonoBloc");
  CBImpressionMonoBloc->SetCaption(vueTexte("FicVisuCoursComplexeRegrouperLeContenu"));
  CBImpressionMonoBloc->OnClick = [this](QWidget*) {
    if (!EnAffichage)
      CliquerImpressionClasses(
          ImpressionClassesApresCase(TCours::GetImpressionMonoBloc(BaseVue(), Pere), CBImpressionMonoBloc->Checked()));
  };
  static constexpr const char* clesClasses[3] = {"FicVisuCoursComplexeAucunNom", "FicVisuCoursComplexeDesGroupes",
                                                 "FicVisuCoursComplexeDesParties"};
  for (std::uint8_t i = 0; i < 3; ++i) {
    auto* r = new TBVSkinRadioButton(PanelImpressionZOKClasse);
    r->SetCaption(vueTexte(clesClasses[i]));
    r->OnClick = [this, i](QWidget*) {
      if (!EnAffichage)
        CliquerImpressionClasses(ImpressionClassesApresNom(TCours::GetImpressionMonoBloc(BaseVue(), Pere),
                                                           static_cast<TNomImpressionClasses>(i)));
    };
    RBClasses[i] = r;
  }
  resize(760, 420);
}

TFrameVisuCoursComplexe::~TFrameVisuCoursComplexe() = default;

TNetBase* TFrameVisuCoursComplexe::BaseVue() const { return Contexte.BaseExistante(NumeroBase); }

bool TFrameVisuCoursComplexe::Demander(const std::string& cle) {
  if (Confirmer) return Confirmer(cle);
  return AfficherMessage(true, TraduireOuCle(cle), {}, 3, MDBYes | MDBNo) == mrYes;
}

void TFrameVisuCoursComplexe::Signaler(const std::string& cle) {
  if (Message) return Message(cle);
  (void)AfficherMessage(true, TraduireOuCle(cle), {}, 5, MDBOk);
}

void TFrameVisuCoursComplexe::Afficher(const TPrecisionsCoursComplexe* precisions, bool modificationAutorisee,
                                       ISuiviCoursComplexe* suivi) {
  Precisions = precisions;
  Modification = modificationAutorisee;
  Suivi = suivi;
  Pere = 0;
  EnAffichage = true;
  ComboNombreProfsVisibles->clear();
  if (precisions != nullptr) {
    Grille->Remplir(*precisions);
    Pere = Grille->CoursPere();
    const TChoixProfesseursVisibles choix = ChoixProfesseursVisibles(Grille->Colonnes().size(), ProfesseursVisibles);
    for (int i = 1; i <= choix.Items; ++i) ComboNombreProfsVisibles->addItem(QString::number(i));
    ProfesseursVisibles = choix.Choix;
    ComboNombreProfsVisibles->setCurrentIndex(choix.Choix - 1);
  }
  EnAffichage = false;
  if (Seance != 0 && Grille->CarteDuCours(Seance) == nullptr) Seance = 0;
  if (TNetBase* base = BaseVue(); base != nullptr && Pere != 0) {
    Verrou.Coche = TCours::GetCoursFilsVolatiles(base, Pere) == 0;
    if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase))
      AppliquerVerrouSeances(Contexte, NumeroBase, *facade, Pere, Verrou, Verrou.Coche, false, {});
  }
  AfficherSeance();
  AfficherImpressions();
  // Read-only: only the visible teachers stay usable.
  for (QWidget* w : {static_cast<QWidget*>(BtnViderToutesSeances), static_cast<QWidget*>(CBVerrouiller)})
    w->setEnabled(Modification && Pere != 0);
  PanelImpressionProf->setEnabled(Modification && Pere != 0);
  if (!Modification) {
    BtnDupliquer->setEnabled(false);
    BtnSupprimer->setEnabled(false);
    PanelImpressionZOKClasse->setEnabled(false);
    ComboAlternance->setEnabled(false);
  }
  Disposer();
}

void TFrameVisuCoursComplexe::AfficherSeance() {
  TNetBase* base = BaseVue();
  std::optional<TPropositionPlaceFils> proposition;
  if (Seance != 0 && base != nullptr) proposition = ProposerPlaceCoursFils(base, Seance);
  const TBoutonsSeance b = BoutonsSeance(proposition ? &*proposition : nullptr);
  BtnDupliquer->setEnabled(Modification && b.Dupliquer);
  BtnViderSeance->setEnabled(Modification && Seance != 0);
  BtnSupprimer->setEnabled(Modification && b.Supprimer);
  PanelSeance->setEnabled(Seance != 0);
  EnAffichage = true;
  ComboAlternance->clear();
  Alternances = Seance != 0 ? ItemsAlternanceSeance(Contexte, NumeroBase, Seance) : TItemsAlternance{};
  for (const std::string& item : Alternances.Items) ComboAlternance->addItem(QString::fromStdString(item));
  ComboAlternance->setCurrentIndex(Alternances.Choix);
  ComboAlternance->setEnabled(Modification && Seance != 0);
  CBVerrouiller->SetEtat(Verrou.Coche ? cbChecked : cbUnchecked);
  EnAffichage = false;
}

void TFrameVisuCoursComplexe::AfficherImpressions() {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Pere == 0) return;
  EnAffichage = true;
  const TAffichageImpressionClasses a = SynchroniserImpressionClasses(*facade, Pere);
  PanelImpressionZOKClasse->setEnabled(Modification && a.PanneauActif);
  CBImpressionMonoBloc->SetEtat(a.Coche ? cbChecked : cbUnchecked);
  for (std::size_t i = 0; i < 3; ++i) {
    RBClasses[i]->setEnabled(a.RadiosActifs);
    RBClasses[i]->SetEtat(static_cast<std::size_t>(a.Nom) == i ? cbChecked : cbUnchecked);
  }
  const std::uint8_t type = TCours::GetTypeImpressionSeances(facade->NetBase(), Pere);
  for (std::size_t i = 0; i < 3; ++i) RBProfesseurs[i]->SetEtat(type == i + 1 ? cbChecked : cbUnchecked);
  EnAffichage = false;
}

void TFrameVisuCoursComplexe::CliquerImpressionClasses(std::uint8_t valeur) {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Pere == 0) return;
  ProtegerGestionnaire([&] {
    (void)ModifierImpressionClasses(*facade, Pere, valeur);
    AfficherImpressions();
  });
}

void TFrameVisuCoursComplexe::Rafraichir() {
  Grille->hide();
  if (Precisions != nullptr) {
    const std::uint32_t garde = Seance;
    Afficher(Precisions, Modification, Suivi);
    Seance = Grille->CarteDuCours(garde) != nullptr ? garde : 0;
    AfficherSeance();
  }
  Grille->show();
}

void TFrameVisuCoursComplexe::NotifierModification(QWidget* emetteur, bool rafraichir) {
  if (emetteur == this) return;
  if (rafraichir)
    Rafraichir();
  else
    Grille->update();
  if (!EstSuivi(emetteur)) Suivi->NotifierModification(this, rafraichir);
}

void TFrameVisuCoursComplexe::NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) {
  Seance = seance;
  if (emetteur != Grille && seance != 0)
    if (TBloc* carte = Grille->CarteDuCours(seance)) Grille->CelluleCoursCourant(carte);
  AfficherSeance();
  if (!EstSuivi(emetteur)) Suivi->NotifierSelectionSeance(this, seance);
}

void TFrameVisuCoursComplexe::Redessiner() { update(); }

// No listener counts as being it: nobody to tell.
bool TFrameVisuCoursComplexe::EstSuivi(QWidget* emetteur) const {
  return Suivi == nullptr || (emetteur != nullptr && emetteur == dynamic_cast<QWidget*>(Suivi));
}

// The view's own changes: the base shown again, the listener told.
void TFrameVisuCoursComplexe::ModificationInterne() {
  Rafraichir();
  if (Suivi != nullptr) Suivi->NotifierModification(this, true);
}

void TFrameVisuCoursComplexe::NotifierSelectionSeance(TGrilleCoursComplexe& grille, std::uint32_t seance) {
  NotifierSelectionSeance(static_cast<QWidget*>(&grille), seance);
}

void TFrameVisuCoursComplexe::NotifierModification(TGrilleCoursComplexe& grille, bool rafraichir) {
  NotifierModification(static_cast<QWidget*>(&grille), rafraichir);
}

// Always ends with a refresh: the base is shown again whatever was accepted.
void TFrameVisuCoursComplexe::ViderSeances(int tag) {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Pere == 0 || (tag == 2 && Seance == 0)) return;
  std::uint8_t options = OptionsViderSeances;
  if (ConfirmerVider && !ConfirmerVider(options)) return;
  OptionsViderSeances = options;
  (void)brevanor::ViderSeances(*facade, Pere, tag == 2 ? Seance : 0, options);
  ModificationInterne();
}

void TFrameVisuCoursComplexe::Supprimer() {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Seance == 0 || !Demander("FicCrsCoVvSupprimerCours")) return;
  TypeCours c;
  if (TCours::Lire(facade->NetBase(), Seance, c) && c.StatutCours == 0) (void)SupprimerUnCours(*facade, Seance, 0);
  Seance = 0;
  ModificationInterne();
}

void TFrameVisuCoursComplexe::Dupliquer() {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Seance == 0 || !Demander("FicCrsCoVvDupliquerCours")) return;
  const std::uint32_t nouveau = DupliquerFils(*facade, Seance);
  ModificationInterne();
  if (nouveau != 0) NotifierSelectionSeance(static_cast<QWidget*>(this), nouveau);
}

void TFrameVisuCoursComplexe::CliquerVerrou() {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Pere == 0) return;
  AppliquerVerrouSeances(Contexte, NumeroBase, *facade, Pere, Verrou, CBVerrouiller->Checked(), true,
                         [this](const std::string& cle) { Signaler(cle); });
  EnAffichage = true;
  CBVerrouiller->SetEtat(Verrou.Coche ? cbChecked : cbUnchecked);
  EnAffichage = false;
  Grille->update();
}

void TFrameVisuCoursComplexe::ChoisirProfesseursVisibles(int indice) {
  if (indice < 0) return;
  ProfesseursVisibles = indice + 1;
  Grille->hide();
  Grille->SetVisibleCol(ProfesseursVisibles);
  Grille->ActualiserJournees();
  Grille->PlacerEtiquettes();
  Grille->show();
}

void TFrameVisuCoursComplexe::ChoisirAlternance(int indice) {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (facade == nullptr || Seance == 0 || indice < 0 || static_cast<std::size_t>(indice) >= Alternances.Numeros.size())
    return;
  const std::uint32_t alternance = Alternances.Numeros[static_cast<std::size_t>(indice)];
  if (alternance == TCours::GetAlternance(facade->NetBase(), Seance)) return;
  if (!Demander("FicCrsCoVvModifierAlternance")) {
    ComboAlternance->setCurrentIndex(Alternances.Choix);
    return;
  }
  (void)ModifierAlternanceUnCours(*facade, Seance, alternance, TCours::GetSemainesDeLAnnee(BaseVue(), Seance));
  ModificationInterne();
}

void TFrameVisuCoursComplexe::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameVisuCoursComplexe::Disposer() {
  const int bas = height() - 2 * vueHauteurImpression;
  LabelCoursComplexe->setGeometry(4, 4, vueLargeurPere - 8, 16);
  const int xGrille = vueLargeurPere, largeurGrille =
                                          std::max(0, width() - vueLargeurPere - vueLargeurSeance - vueLargeurBoutons);
  PanelGrille->setGeometry(xGrille, 0, largeurGrille, std::max(0, bas));
  Grille->setGeometry(0, 0, PanelGrille->width(), PanelGrille->height());
  PanelSeance->setGeometry(xGrille + largeurGrille, 0, vueLargeurSeance, std::max(0, bas));
  LabelSeanceSelectionnee->setGeometry(4, 4, vueLargeurSeance - 8, 16);
  ComboAlternance->setGeometry(44, std::max(0, bas - 28), vueLargeurSeance - 48, 22);
  if (auto* l = PanelSeance->findChild<QLabel*>("LabelAlternance")) l->setGeometry(4, std::max(0, bas - 25), 38, 16);
  PanelBoutonCours->setGeometry(width() - vueLargeurBoutons, 0, vueLargeurBoutons, std::max(0, bas));
  int y = 6;
  for (QWidget* w : {static_cast<QWidget*>(BtnViderSeance), static_cast<QWidget*>(BtnViderToutesSeances),
                     static_cast<QWidget*>(BtnDupliquer), static_cast<QWidget*>(BtnSupprimer),
                     static_cast<QWidget*>(CBVerrouiller), static_cast<QWidget*>(LabelNombreProf),
                     static_cast<QWidget*>(ComboNombreProfsVisibles)}) {
    w->setGeometry(6, y, vueLargeurBoutons - 12, vueHauteurBouton - 2);
    y += vueHauteurBouton + 2;
  }
  const auto rangee = [this](QWidget* panneau, int yRangee, TBVSkinCheckBox* caseRangee,
                             const std::array<TBVSkinRadioButton*, 3>& radios) {
    panneau->setGeometry(0, yRangee, width(), vueHauteurImpression);
    int x = 220;
    if (caseRangee != nullptr) {
      caseRangee->setGeometry(x, 2, 260, vueHauteurImpression - 4);
      x += 264;
    }
    for (TBVSkinRadioButton* r : radios) {
      r->setGeometry(x, 2, 110, vueHauteurImpression - 4);
      x += 112;
    }
    if (auto* l = panneau->findChild<QLabel*>()) l->setGeometry(4, 2, 212, vueHauteurImpression - 4);
  };
  rangee(PanelImpressionZOKClasse, bas, CBImpressionMonoBloc, RBClasses);
  rangee(PanelImpressionProf, bas + vueHauteurImpression, nullptr, RBProfesseurs);
}

}  // namespace brevanor
